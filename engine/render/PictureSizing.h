#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// The size an SVG is rasterised at to be shown `shown` pixels large: its own size scaled in steps of
// an eighth of an octave (rounded up), so a picture being tweened in size does not rasterise every
// frame, is never magnified (crisp at any resolution) and holds at most 9% more texels across than
// the pixels it covers.
// A picture larger than the whole output is rasterised only in the part that lands on it: a frame
// overlay blown up past the screen edges costs the screen's worth of pixels, not its own.
class PictureSizing {
public:
    struct Size {
        int width;
        int height;
    };
    // Texels [x, x + width) x [y, y + height) of a picture rasterised at some size.
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Part&) const = default;
    };
    // Parts snap outwards to this many texels, so a picture sliding or growing by a few pixels keeps
    // the part it has.
    static constexpr int kGrid = 128;

    static Size RasterSize(Vec2 native, Vec2 shown);
    // The part of a picture rasterised at `raster` and drawn over `dest` (output pixels) that falls
    // on an output of `output` pixels, with a margin; the whole picture when it holds no more texels
    // than the output has pixels, or when the part would be all of it.
    static Part VisiblePart(Size raster, const Rect& dest, Vec2 output);
    // Just the texels that fall on the output, no margin: a part kept while it covers these.
    static Part ShownPart(Size raster, const Rect& dest, Vec2 output);
    static bool Whole(Size raster, const Part& part);
    // True when `have` holds every texel of `need`.
    static bool Covers(const Part& have, const Part& need);
    // The resource path that asks the backend for only `part` of the picture ("path#x,y,w,h").
    static std::string PartPath(const std::string& path, const Part& part);
    // Splits a path made by PartPath; false (and `base` the whole path) when it names no part.
    static bool SplitPartPath(const std::string& path, std::string& base, Part& part);
    // The resource path that asks for the picture cut to what shows of it ("path#trim"): the texture
    // holds part() of the whole, which the asker draws in that part's place.
    static std::string TrimmedPath(const std::string& path);
    // Strips the mark TrimmedPath adds; false (and `base` the whole path) when there is none.
    static bool SplitTrimmedPath(const std::string& path, std::string& base);
};

}  // namespace engine
