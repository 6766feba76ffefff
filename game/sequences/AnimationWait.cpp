#include "game/sequences/AnimationWait.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Timer.h"

void AnimationWait::Start(engine::Animator* animator, int layer, std::function<void()> done) {
    engine::Ref<engine::Animator> target = animator;
    engine::Timer::After(0.01f, [target, layer, done] {
        float length = target ? target->GetCurrentStateLength(layer) : 0.f;
        engine::Timer::After(length, done);
    });
}
