#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A running animation of something over time: a single value (Tweener) or a timeline of other
// tweens (Sequence). Tweens are made by the factories of Tweens and played by TweenManager.
//
// Life: created playing -> waits its delay -> starts (start values are read, OnStart) -> steps
// (OnUpdate after every step) -> completes (OnComplete) -> is killed. A killed tween never calls
// anything again, so a handle (TweenPtr) stays safe to use and simply reads as inactive.
// A tween whose target is destroyed is killed silently. Switching the target's object off does not
// stop it.
//
// The setters return the tween so that settings chain; change them before the tween starts.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    TweenPtr SetEase(Ease ease);
    TweenPtr SetDelay(float seconds);
    // `count` plays in all; -1 plays forever. Yoyo plays every second round backwards.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens run on real time and go on while the time scale is 0.
    TweenPtr SetUpdate(bool unscaled);
    // The end value is taken as an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // What the tween animates; TweenManager::Kill(target) finds it by this, and its destruction stops it.
    TweenPtr SetTarget(Object* target);
    TweenPtr SetId(std::string id);
    // Off: a completed tween stays alive (inactive for updates) so that it can be restarted.
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr OnStart(Callback callback);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnComplete(Callback callback);

    // Stops the tween for good. With `complete`, it first jumps to its end values and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (for endless loops: the end of the present round) and runs OnComplete.
    void Complete();
    void Pause();
    void Play();
    // Plays again from the beginning, delay included, keeping the start values read the first time.
    void Restart();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsPaused() const { return paused_; }
    bool IsComplete() const { return completed_; }
    // One round, without the delay.
    float Duration() const { return duration_; }
    // Delay plus every round; one round for endless loops.
    float FullDuration() const;
    // Seconds played so far, delay included.
    double Elapsed() const { return position_; }

    Object* target() const;
    bool HasTarget(const Object* target) const;
    const std::string& id() const { return id_; }
    bool unscaled() const { return unscaled_; }
    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // True once a sequence has taken the tween over; the sequence then drives it.
    bool nested() const { return nested_; }

    // Moves the tween on by `dt` seconds of its own clock. TweenManager calls this.
    void Advance(float dt);
    // Shows the state `position` seconds into the timeline (delay included), running the callbacks
    // passed on the way. Sequences drive their nested tweens with it, backwards too when they yoyo.
    void Goto(double position);

protected:
    explicit Tween(float duration, Ease ease);
    // Reads the start values; called once, when the delay has passed.
    virtual void Startup() = 0;
    // Shows the state `time` seconds into round `loop` (0-based).
    virtual void Render(int loop, float time) = 0;
    // Back to the state before the first step, for Restart.
    virtual void Rewind() {}
    bool relative() const { return relative_; }

    float duration_;

private:
    bool TargetDied() const;

    Ease ease_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool relative_ = false;
    bool autoKill_ = true;
    bool hasTarget_ = false;
    Object* target_ = nullptr;
    std::weak_ptr<void> targetLife_;
    std::string id_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;

    double position_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool nested_ = false;

    friend class Sequence;
};

}  // namespace engine
