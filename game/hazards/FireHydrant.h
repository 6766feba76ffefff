#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/hazards/FireHydrantType.h"

class FireHydrant_Water;

// A hydrant spraying to one or both sides from level 2 on; shields a figure standing behind it.
class FireHydrant : public engine::Component {
public:
    engine::Ref<FireHydrant_Water> splashesLeft;
    engine::Ref<FireHydrant_Water> splashesRight;
    engine::Ref<engine::GameObject> imageLeft;
    engine::Ref<engine::GameObject> imageRight;
    engine::Ref<engine::GameObject> imageProtected;
    float leftEdge = 0;
    float rightEdge = 0;
    float leftBottomEdge = 0;
    float rightButtomEdge = 0;
    engine::Ref<engine::GameObject> broken;
    FireHydrantType type = FireHydrantType::Left;

    // The figure stands strictly between the two edges behind the hydrant.
    bool CheckEdge() const;
    // True, recording `water` as the manager's current jet, when the figure is on that jet's side.
    bool GetCurWater(FireHydrant_Water* water) const;
    void CheckSprites(bool haveProtect);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    float PlayerX() const;
};
