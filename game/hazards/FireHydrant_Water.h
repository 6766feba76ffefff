#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/hazards/FireHydrantDirection.h"

// One jet of a hydrant, switching on and off by its own timer ("StartSplash" on its animator).
class FireHydrant_WaterSprite;

class FireHydrant_Water : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float timeSpan = 3;
    float duration = 5;
    float delay = 0;
    float timer = -0.1f;
    float delayTimer = 0;
    std::vector<engine::Ref<FireHydrant_WaterSprite>> sprites;
    engine::Ref<engine::GameObject> buttomSplash;
    float bottomRotate = -81;

    FireHydrantDirection direction() const { return direction_; }
    void SetDirection(FireHydrantDirection d) { direction_ = d; }

    // Cuts every drawn piece where the umbrella (when it blocks) or the figure meets the jet.
    void CheckSprites(bool haveProtect);
    void SetBottom();
    void RecoverBottom();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    FireHydrantDirection direction_ = FireHydrantDirection::Right;
};
