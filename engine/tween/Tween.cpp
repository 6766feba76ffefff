/*
 * Runs the clock and life cycle that tweens share. Advance adds a frame's seconds to position_,
 * and Goto turns that position into a round and a time within it, which the derived class shows
 * through Startup and Render. Goto also marks completion, while Advance and Complete apply
 * auto-kill once it returns. The setters return shared_from_this(), so a shared_ptr must already
 * own the tween.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/HookGuard.h"

namespace engine {
namespace {
// Frame times are floats summed into a double; this keeps a 1-second tween stepped by 1/60 from
// needing a 61st frame.
constexpr double kEndSlack = 1e-6;
}  // namespace

Tween::Tween(float duration, Ease ease) : duration_(duration < 0 ? 0 : duration), ease_(ease) {}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    // The weak token tells a destroyed target from a live one without touching the raw pointer.
    targetLife_ = target ? target->LifeToken() : std::weak_ptr<void>();
    return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

float Tween::FullDuration() const { return delay_ + duration_ * (loops_ < 0 ? 1 : loops_); }

Object* Tween::target() const { return hasTarget_ && !targetLife_.expired() ? target_ : nullptr; }

bool Tween::HasTarget(const Object* target) const {
    return target != nullptr && target_ == target && hasTarget_ && !targetLife_.expired();
}

// hasTarget_ keeps a tween that never had a target, whose empty token also reads as expired, from
// counting as dead.
bool Tween::TargetDied() const { return hasTarget_ && targetLife_.expired(); }

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    killed_ = true;
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (loops_ < 0) {
        // Endless: finish the round in progress as if it were the last one.
        double played = position_ - delay_;
        // 2.5 seconds into rounds of 1 second gives 3 rounds, so the jump lands at 3. The count
        // must turn positive because Goto does not end a tween while loops_ is negative.
        loops_ = played <= 0 || duration_ <= 0 ? 1 : static_cast<int>(played / duration_) + 1;
    }
    Goto(delay_ + static_cast<double>(duration_) * loops_);
    if (completed_ && autoKill_) killed_ = true;
}

void Tween::Pause() { paused_ = true; }

void Tween::Play() { paused_ = false; }

void Tween::Restart() {
    if (killed_) return;
    position_ = 0;
    completed_ = false;
    paused_ = false;
    Rewind();
    // started_ stays set, so Startup and OnStart do not run again; this shows the first state at
    // once.
    if (started_) Goto(0);
}

void Tween::Advance(float dt) {
    if (!IsPlaying() || dt <= 0) return;
    // Time beyond the delay counts: with a delay of 0.5, a first step of 0.7 shows the round at
    // 0.2.
    Goto(position_ + dt);
    if (completed_ && autoKill_) killed_ = true;
}

void Tween::Goto(double position) {
    if (killed_) return;
    if (TargetDied()) {
        killed_ = true;
        return;
    }
    position_ = position;
    if (position < delay_) {
        // Only a yoyoing sequence moves a started tween back before its delay.
        if (started_) {
            completed_ = false;
            Render(0, 0);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        HookGuard::Run(target(), "tween start", [this] { Startup(); });
        if (onStart_) HookGuard::Run(target(), "tween OnStart", onStart_);
        if (killed_) return;
    }
    const double played = position - delay_;
    // Three rounds of 0.5 end at 1.5, shown as round 2 at its full 0.5 and not as the start of a
    // round 3; 1.2 is round 2 at 0.2.
    const bool ended = loops_ > 0 && played + kEndSlack >= static_cast<double>(duration_) * loops_;
    int loop = 0;
    float time = duration_;
    if (ended) {
        loop = loops_ - 1;
    } else if (duration_ > 0) {
        loop = static_cast<int>(std::floor(played / duration_));
        time = static_cast<float>(played - static_cast<double>(loop) * duration_);
    }
    HookGuard::Run(target(), "tween step", [&] { Render(loop, time); });
    // The step may have killed the tween, and a killed tween must not call OnUpdate.
    if (killed_) return;
    if (onUpdate_) HookGuard::Run(target(), "tween OnUpdate", onUpdate_);
    if (killed_) return;
    if (!ended) {
        completed_ = false;
    } else if (!completed_) {
        // Set before the callback, so a Restart inside OnComplete can clear it and auto-kill then
        // leaves the tween alive.
        completed_ = true;
        if (onComplete_) HookGuard::Run(target(), "tween OnComplete", onComplete_);
    }
}

}  // namespace engine
