#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

class Timer;
using TimerPtr = std::shared_ptr<Timer>;

// A wait that calls back once, or every interval. Timers run after the tweens of a frame, on scaled
// time unless asked otherwise, so a time scale of 0 holds the scaled ones. A long frame fires a
// repeating timer as many times as it covers. A timer whose target is destroyed is cancelled
// silently. The handle stays safe after the timer has fired or been cancelled.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer(float interval, int count, Callback callback, bool unscaled, Object* target);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Calls `callback` once, `seconds` from now.
    static TimerPtr After(float seconds, Callback callback, bool unscaled = false, Object* target = nullptr);
    // Calls `callback` every `interval` seconds, `count` times (-1: until cancelled). An interval of
    // 0 or less fires once per frame.
    static TimerPtr Every(float interval, Callback callback, bool unscaled = false, Object* target = nullptr,
                          int count = -1);
    // One frame for every timer.
    static void Update(float scaledDt, float unscaledDt);
    // Cancels the timers of `target`; returns how many.
    static int Cancel(const Object* target);
    static int ActiveCount();
    // Drops every timer without calling it; for tests and shutdown.
    static void Reset();

    void Cancel() { active_ = false; }
    bool IsActive() const { return active_; }
    bool unscaled() const { return unscaled_; }
    int firedCount() const { return fired_; }
    // Seconds left until the next call.
    float remaining() const;
    bool HasTarget(const Object* target) const;

private:
    void Advance(float dt);
    void Fire();
    bool TargetDied() const;

    float interval_;
    int count_;
    Callback callback_;
    bool unscaled_;
    bool hasTarget_;
    const Object* target_;
    std::weak_ptr<void> targetLife_;
    double elapsed_ = 0;
    int fired_ = 0;
    bool active_ = true;
};

}  // namespace engine
