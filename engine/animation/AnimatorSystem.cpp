/*
 * Steps the registered animators on each UpdateAll call, passing scaled or unscaled time by their
 * update mode; Add and Remove maintain the list.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/LiveList.h"

namespace engine {
namespace {

// Built on first use, so registration does not depend on the order in which other statics start.
LiveList<Animator>& Live() {
    static LiveList<Animator> live;
    return live;
}

}  // namespace

void AnimatorSystem::UpdateAll(float scaledDt, float unscaledDt) {
    Live().ForEach([&](Animator* a) {
        if (!a->isActiveAndEnabled()) return;
        const float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt;
        HookGuard::Run(a, "Update", [a, dt] { a->Step(dt); });
    });
}

size_t AnimatorSystem::liveCount() { return Live().size(); }

void AnimatorSystem::Add(Animator* animator) { Live().Add(animator); }

void AnimatorSystem::Remove(Animator* animator) { Live().Remove(animator); }

}  // namespace engine
