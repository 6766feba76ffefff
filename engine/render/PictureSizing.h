#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// The size an SVG is rasterised at to be shown `shown` pixels large: its own size scaled in steps of
// a quarter octave (rounded up), so a picture being tweened in size does not rasterise every frame,
// and never drawn more than 19% larger than its pixels (crisp at any resolution).
class PictureSizing {
public:
    struct Size {
        int width;
        int height;
    };
    static Size RasterSize(Vec2 native, Vec2 shown);
};

}  // namespace engine
