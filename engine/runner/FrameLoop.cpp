#include "engine/runner/FrameLoop.h"

#include <algorithm>
#include <array>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Hook {
    int order;
    std::string name;
    std::function<void()> run;
};

constexpr size_t kPhaseCount = 5;
std::array<std::vector<Hook>, kPhaseCount> hooks;
double accumulator = 0;
// A stalled frame (a breakpoint, a dragged window) must not be paid back with hundreds of steps.
constexpr int kMaxFixedStepsPerFrame = 8;

void RunPhase(FramePhase phase) {
    for (const Hook& h : hooks[static_cast<size_t>(phase)]) h.run();
}

}  // namespace

void FrameLoop::AddHook(FramePhase phase, int order, const std::string& name, std::function<void()> hook) {
    auto& list = hooks[static_cast<size_t>(phase)];
    auto same = [&](const Hook& h) { return h.name == name; };
    list.erase(std::remove_if(list.begin(), list.end(), same), list.end());
    list.push_back({order, name, std::move(hook)});
    std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
}

void FrameLoop::RemoveHook(const std::string& name) {
    for (auto& list : hooks) {
        auto same = [&](const Hook& h) { return h.name == name; };
        list.erase(std::remove_if(list.begin(), list.end(), same), list.end());
    }
}

void FrameLoop::Step(float unscaledDt) {
    World& world = World::Get();
    Time::BeginFrame(unscaledDt);
    RunPhase(FramePhase::Input);
    world.RunStarts();

    accumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // A small epsilon keeps a frame of exactly one fixed step from slipping to the next frame.
    while (Time::timeScale() > 0 && accumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        Time::BeginFixedStep();
        world.RunFixedUpdate();
        RunPhase(FramePhase::Physics);
        Time::EndFixedStep();
        accumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) accumulator = 0;

    world.RunStarts();
    world.RunUpdate();
    RunPhase(FramePhase::AfterUpdate);
    world.RunLateUpdate();
    RunPhase(FramePhase::Cameras);
    RunPhase(FramePhase::Draw);
    world.EndFrame();
}

void FrameLoop::ResetClock() { accumulator = 0; }

}  // namespace engine
