#pragma once

namespace engine {

// Easing curves. Every curve maps 0 to 0 and 1 to 1; the Back and Elastic curves overshoot between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

class Easing {
public:
    // The eased fraction for `t` in [0, 1]; `t` outside that range is clamped.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
