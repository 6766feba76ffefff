#pragma once
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Timer.h"
#include "engine/tween/TweenManager.h"

// Drives tweens and timers the way the frame loop does, without the frame loop.
class TweenTestClock {
public:
    TweenTestClock() {
        engine::Time::Reset();
        engine::TweenManager::Reset();
        engine::Timer::Reset();
        engine::Random::Seed(7);
    }
    ~TweenTestClock() {
        engine::TweenManager::Reset();
        engine::Timer::Reset();
    }

    // `frames` frames of `dt` real seconds at the present time scale.
    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(dt);
            engine::TweenManager::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
            engine::Timer::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        }
    }
};
