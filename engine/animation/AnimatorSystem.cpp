#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Refs, not pointers: a world reset may free animators without switching them off first.
std::vector<Ref<Animator>>& Live() {
    static std::vector<Ref<Animator>> live;
    return live;
}

}  // namespace

void AnimatorSystem::InstallFrameHook() {
    FrameLoop::AddHook(FramePhase::AfterUpdate, 100, "animators",
                       [] { UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void AnimatorSystem::UpdateAll(float scaledDt, float unscaledDt) {
    auto& live = Live();
    // Walk by index over the animators live at the start; Remove() only empties slots meanwhile.
    const size_t count = live.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = live[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt);
    }
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<Animator>& r) { return !r; }), live.end());
}

size_t AnimatorSystem::liveCount() {
    auto& live = Live();
    return static_cast<size_t>(std::count_if(live.begin(), live.end(), [](const Ref<Animator>& r) { return bool(r); }));
}

void AnimatorSystem::Add(Animator* animator) {
    auto& live = Live();
    if (std::find(live.begin(), live.end(), animator) == live.end()) live.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    for (Ref<Animator>& r : Live())
        if (r == animator) r.reset();
}

}  // namespace engine
