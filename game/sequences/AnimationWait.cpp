#include "game/sequences/AnimationWait.h"

#include "engine/scene/Ref.h"
#include "engine/time/Time.h"
#include "engine/tween/Timer.h"

namespace {

void WaitForCurrentState(const engine::Ref<engine::Animator>& target, int layer, const std::function<void()>& done) {
    float length = target ? target->GetCurrentStateLength(layer) : 0.f;
    engine::Timer::After(length, done);
}

}  // namespace

void AnimationWait::Start(engine::Animator* animator, int layer, std::function<void()> done) {
    engine::Ref<engine::Animator> target = animator;
    const long long startFrame = engine::Time::frameCount();
    engine::Timer::After(0.01f, [target, layer, done, startFrame] {
        // Firing in the frame it began, the wait may have begun after this frame's animators ran (a
        // walk ending in the tweens), before the new value led anywhere: read after the next ones.
        if (engine::Time::frameCount() == startFrame)
            engine::Timer::After(0, [target, layer, done] { WaitForCurrentState(target, layer, done); });
        else WaitForCurrentState(target, layer, done);
    });
}
