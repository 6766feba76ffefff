#pragma once
#include <functional>

#include "engine/animation/AnimationClip.h"

namespace engine {

// Which events of a clip a stretch of play passes. Times are unwrapped state seconds (a looping clip
// at 2.5 lengths is in its third cycle), so one long frame or a loop wrap fires each event it passed.
class AnimationEventWindow {
public:
    // Calls `fire` for each event with from < t <= to (and t == from when `includeStart`), in order.
    // Stops early when `fire` returns false (the animator changed state inside an event).
    static void Visit(const AnimationClip& clip, double from, double to, bool includeStart,
                      const std::function<bool(const AnimationEvent&)>& fire);

private:
    // One cycle's part of the stretch, in clip time.
    static bool VisitSpan(const AnimationClip& clip, double lo, double hi, bool includeLo,
                          const std::function<bool(const AnimationEvent&)>& fire);
};

}  // namespace engine
