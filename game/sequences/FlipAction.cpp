/*
 * Mirrors the target by the sign of its x scale and ends its step at once.
 */
#include "game/sequences/FlipAction.h"

#include <cmath>

FlipAction::FlipAction(engine::GameObject* target_, engine::Vec2 postion_) : target(target_), postion(postion_) {}

void FlipAction::Handle() {
    engine::Transform* t = target->transform();
    engine::Vec2 scale = t->localScale();
    // Taking the size without its sign keeps repeated flips from toggling: scale -0.5 at x 2
    // becomes 0.5 for a point at x 5.
    float s = std::fabs(scale.x);
    scale.x = postion.x - t->position().x < 0 ? -s : s;
    t->SetLocalScale(scale);
    EventEnd();
}
