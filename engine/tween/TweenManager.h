#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

// Plays every live tween once per frame, after the components' Update. Tweens added during an
// update (from a callback, say) take their first step in the next update; tweens killed during an
// update take no further step. Nested tweens are played by their sequence, not from here.
class TweenManager {
public:
    // One frame: scaled tweens move by `scaledDt`, unscaled ones by `unscaledDt`.
    static void Update(float scaledDt, float unscaledDt);
    // Starts playing a tween (the factories call this).
    static void Add(const TweenPtr& tween);

    // Kills the tweens whose target is `target`; with `complete`, each first jumps to its end and
    // runs OnComplete. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    // Completes (and so, with auto-kill, ends) the tweens of `target`. Returns how many.
    static int Complete(const Object* target);
    // Whether `target` has a live tween, paused ones included.
    static bool IsTweening(const Object* target);
    static std::vector<TweenPtr> RunningTweens(const Object* target);
    static int ActiveCount();
    // Drops every tween without callbacks; for tests and shutdown.
    static void Reset();
};

}  // namespace engine
