#include "engine/runner/FrameLoop.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VideoDevice.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Timer.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

double accumulator = 0;
// A stalled frame (a breakpoint, a dragged window) must not be paid back with hundreds of steps.
constexpr int kMaxFixedStepsPerFrame = 8;

void FixedSteps(World& world) {
    accumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // A small epsilon keeps a frame of exactly one fixed step from slipping to the next frame.
    while (Time::timeScale() > 0 && accumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        Time::BeginFixedStep();
        world.RunFixedUpdate();
        PhysicsWorld::Get().Step(Time::deltaTime());
        Time::EndFixedStep();
        accumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) accumulator = 0;
}

}  // namespace

void FrameLoop::Step(float unscaledDt, bool draw) {
    World& world = World::Get();
    Time::BeginFrame(unscaledDt);
    Input::BeginFrame();
    world.RunStarts();
    FixedSteps(world);
    world.RunStarts();
    world.RunUpdate();
    const float dt = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    AnimatorSystem::UpdateAll(dt, unscaled);
    TweenManager::Update(dt, unscaled);
    Timer::Update(dt, unscaled);
    AudioSource::TickAll(unscaled, dt);
    world.RunLateUpdate();
    CameraBrain::UpdateAll(dt, unscaled);
    if (draw) Platform::Current().video().Draw();
    world.EndFrame();
}

void FrameLoop::ResetClock() { accumulator = 0; }

}  // namespace engine
