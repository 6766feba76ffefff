#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

// A checkpoint: Interactive in its area starts the repair sequence; when the sequence reports the
// umbrella open, this becomes the current checkpoint and the figure is repaired, dried and warmed.
class UmbrellaRecoveryPoint : public InteractiveField {
public:
    int index = 0;
    // Walk-in points: every transform of this tree whose name holds "Position", at height 0
    // unless the name also holds "Vertical".
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::GameObject> arriveTransform;
    engine::Ref<engine::GameObject> openIcon;
    engine::Ref<engine::GameObject> umbrella;
    engine::Ref<engine::Animator> animator;
    float recoveryTime = 1;

    void OnRecover(const std::any& ob);
    void ShowIcon(bool isShow);
    std::string ToString() const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CollectPositions(engine::GameObject* object);
};
