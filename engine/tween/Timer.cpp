/*
 * Runs callbacks after a delay or at an interval. After and Every put timers into one shared list,
 * Update advances the active ones by scaled or unscaled time, and finished ones are dropped once
 * the pass is over. A timer with a target watches the target's life token and ends when that
 * expires.
 */
#include "engine/tween/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/scene/HookGuard.h"

namespace engine {
namespace {

// Summed float frame times must reach a round interval on the frame they should.
constexpr double kSlack = 1e-6;

std::vector<TimerPtr> timers;
bool updating = false;

void DropFinished() {
    // Erasing during Update would shift the indices its loop is using.
    if (updating) return;
    auto done = [](const TimerPtr& t) { return !t->IsActive(); };
    timers.erase(std::remove_if(timers.begin(), timers.end(), done), timers.end());
}

TimerPtr Start(TimerPtr timer) {
    timers.push_back(timer);
    return timer;
}

}  // namespace

Timer::Timer(float interval, int count, Callback callback, bool unscaled, Object* target)
    : interval_(interval),
      count_(count),
      callback_(std::move(callback)),
      unscaled_(unscaled),
      hasTarget_(target != nullptr),
      target_(target),
      targetLife_(target ? target->LifeToken() : std::weak_ptr<void>()) {}

TimerPtr Timer::After(float seconds, Callback callback, bool unscaled, Object* target) {
    return Start(std::make_shared<Timer>(seconds, 1, std::move(callback), unscaled, target));
}

TimerPtr Timer::Every(float interval, Callback callback, bool unscaled, Object* target, int count) {
    return Start(std::make_shared<Timer>(interval, count, std::move(callback), unscaled, target));
}

void Timer::Update(float scaledDt, float unscaledDt) {
    // Timers added by a callback lie beyond this count and wait for the next update. The size
    // check below covers a Reset from a callback, which empties the list.
    const size_t count = timers.size();
    updating = true;
    for (size_t i = 0; i < count && i < timers.size(); ++i) {
        // This copy keeps the timer alive if a callback empties the list.
        TimerPtr t = timers[i];
        if (t->IsActive()) t->Advance(t->unscaled() ? unscaledDt : scaledDt);
    }
    updating = false;
    DropFinished();
}

int Timer::Cancel(const Object* target) {
    int cancelled = 0;
    for (const TimerPtr& t : timers) {
        if (!t->IsActive() || !t->HasTarget(target)) continue;
        t->Cancel();
        ++cancelled;
    }
    DropFinished();
    return cancelled;
}

int Timer::ActiveCount() {
    return static_cast<int>(
        std::count_if(timers.begin(), timers.end(), [](const TimerPtr& t) { return t->IsActive(); }));
}

void Timer::Reset() {
    std::vector<TimerPtr> dropped;
    // The list is already empty when the timers are cancelled and released.
    dropped.swap(timers);
    for (const TimerPtr& t : dropped) t->Cancel();
}

float Timer::remaining() const {
    if (!active_) return 0;
    return static_cast<float>(std::max(0.0, interval_ - elapsed_));
}

bool Timer::HasTarget(const Object* target) const {
    // The address alone is not enough: a new object may sit where a destroyed one was.
    return target != nullptr && hasTarget_ && target_ == target && !targetLife_.expired();
}

bool Timer::TargetDied() const { return hasTarget_ && targetLife_.expired(); }

void Timer::Advance(float dt) {
    // Paused time fires nothing, not even a timer with a zero interval.
    if (dt <= 0) return;
    if (TargetDied()) {
        active_ = false;
        return;
    }
    // With no interval the loop below would never use up the time, so such a timer fires once per
    // update.
    if (interval_ <= 0) {
        ++fired_;
        if (count_ > 0 && fired_ >= count_) active_ = false;
        Fire();
        return;
    }
    elapsed_ += dt;
    while (active_ && elapsed_ + kSlack >= interval_) {
        // The rest carries over: an interval of 0.25 and a step of 0.6 fire twice and leave 0.1.
        elapsed_ -= interval_;
        ++fired_;
        // Ended before the last call, so the callback already sees the timer as inactive.
        if (count_ > 0 && fired_ >= count_) active_ = false;
        Fire();
        // The callback may have destroyed the target; the remaining firings are then dropped.
        if (TargetDied()) active_ = false;
    }
}

void Timer::Fire() {
    if (callback_) HookGuard::Run(TargetDied() ? nullptr : target_, "timer callback", callback_);
}

}  // namespace engine
