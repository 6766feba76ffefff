#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/flow/GameStartState.h"
#include "game/flow/SpeedCurve.h"

// The bus intro on the scene object "Bus": drive in, let the figure walk through the bus and out,
// drive off and hand control over once the bus has passed its departure mark.
class GameStart : public engine::Component {
public:
    engine::Ref<engine::GameObject> tireLeft;
    engine::Ref<engine::GameObject> tireRight;
    engine::Ref<engine::GameObject> sprayLeft;
    engine::Ref<engine::GameObject> sprayRight;
    engine::Ref<engine::GameObject> playerInBus;
    engine::Ref<engine::GameObject> playerInScene;
    std::vector<engine::Ref<engine::GameObject>> playerInBus_positions;
    engine::Ref<engine::GameObject> busTarget_near;
    engine::Ref<engine::GameObject> busTarget_leave;
    SpeedCurve distanceVersusSpeed_near;
    SpeedCurve distanceVersusSpeed_leave;
    float _initialDistanceToTarget = 0;
    float _distanceToTarget = 0;
    float _speed = 0;
    int curTarget = 0;
    GameStartState gameStartState = GameStartState::Near;
    float rotateSpeed = 270;

    // The wheel spray's uniform scale at a bus speed: none below 0.2, else 1.5 x speed kept in 0.5..1.
    static float SprayScale(float speed);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void NearStep();
    void StopStep();
    void LeaveStep();
    void Drive();
    void TurnWheel(engine::GameObject* wheel, engine::GameObject* spray);
    void VisibilityCheck();
};
