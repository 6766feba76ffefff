#include "engine/animation/AnimationEventWindow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame longer than this many cycles (a stall) fires the events of the last cycles only.
constexpr double kMaxCycles = 64;
// Clip times are floats and play time a sum of float frame times: an event counts as passed a hair
// early, so one keyed at 0.2 fires on the frame whose sum is 0.2 give or take rounding.
constexpr double kSlack = 1e-5;

}  // namespace

void AnimationEventWindow::Visit(const AnimationClip& clip, double from, double to, bool includeStart,
                                 const std::function<bool(const AnimationEvent&)>& fire) {
    if (clip.events().empty() || to < from) return;
    const double len = clip.length();
    if (!clip.loop() || len <= 0) {
        VisitSpan(clip, std::min(from, len), std::min(to, len), includeStart && from <= len, fire);
        return;
    }
    double first = std::floor(from / len);
    const double last = std::floor(to / len);
    if (last - first > kMaxCycles) {
        first = last - kMaxCycles;
        from = first * len;
        includeStart = true;
    }
    for (double cycle = first; cycle <= last; ++cycle) {
        const bool starts = cycle == first;
        const double lo = starts ? from - cycle * len : 0;
        const double hi = cycle == last ? to - cycle * len : len;
        // Entering a new cycle passes its time 0, so events there fire on the wrap.
        if (!VisitSpan(clip, lo, hi, starts ? includeStart : true, fire)) return;
    }
}

bool AnimationEventWindow::VisitSpan(const AnimationClip& clip, double lo, double hi, bool includeLo,
                                     const std::function<bool(const AnimationEvent&)>& fire) {
    for (const AnimationEvent& e : clip.events()) {
        const double t = e.t > kSlack ? e.t - kSlack : 0;
        if (t > hi) break;
        const bool inside = t > lo || (includeLo && t == lo);
        if (inside && !fire(e)) return false;
    }
    return true;
}

}  // namespace engine
