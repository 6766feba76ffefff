#include "engine/render/PictureSizing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace engine {

PictureSizing::Size PictureSizing::RasterSize(Vec2 native, Vec2 shown) {
    if (native.x <= 0 || native.y <= 0) return {0, 0};
    float factor = std::max(std::abs(shown.x) / native.x, std::abs(shown.y) / native.y);
    factor = std::clamp(factor, 1.f / 16, 8.f);
    float step = std::ceil(std::log2(factor) * 8.f - 1e-3f) / 8.f;
    float scale = std::exp2(step);
    return {std::max(1, static_cast<int>(std::ceil(native.x * scale))),
            std::max(1, static_cast<int>(std::ceil(native.y * scale)))};
}

namespace {

// Texels [first, last) of `texels` that output pixels [0, output) show of a picture drawn from `at`
// over `size` pixels; with `grow`, widened on each side by a sixteenth of what shows (half a grid
// cell at least) and snapped outwards to the grid, so the part lasts while its picture grows or
// shrinks through a whole step of its raster size.
void Span(float at, float size, float output, int texels, bool grow, int& first, int& last) {
    const float perPixel = static_cast<float>(texels) / size;
    const float from = (std::max(0.f, -at)) * perPixel, to = (std::min(size, output - at)) * perPixel;
    const int grid = grow ? PictureSizing::kGrid : 1;
    const int margin = grow ? std::max(grid / 2, static_cast<int>(std::ceil(std::max(0.f, to - from) / 16))) : 0;
    first = std::clamp((static_cast<int>(std::floor(from)) - margin) / grid * grid, 0, texels);
    last = std::clamp((static_cast<int>(std::ceil(to)) + margin + grid - 1) / grid * grid, first, texels);
}

}  // namespace

PictureSizing::Part PictureSizing::VisiblePart(Size raster, const Rect& dest, Vec2 output) {
    const Part whole{0, 0, raster.width, raster.height};
    const double texels = static_cast<double>(raster.width) * raster.height;
    if (texels <= static_cast<double>(output.x) * output.y || dest.size.x <= 0 || dest.size.y <= 0) return whole;
    int x0, x1, y0, y1;
    Span(dest.min.x, dest.size.x, output.x, raster.width, true, x0, x1);
    Span(dest.min.y, dest.size.y, output.y, raster.height, true, y0, y1);
    // Nothing of it on the output: a sliver keeps the picture known without holding its pixels.
    if (x1 <= x0) x1 = std::min(raster.width, x0 + 1), x0 = x1 - 1;
    if (y1 <= y0) y1 = std::min(raster.height, y0 + 1), y0 = y1 - 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

PictureSizing::Part PictureSizing::ShownPart(Size raster, const Rect& dest, Vec2 output) {
    if (dest.size.x <= 0 || dest.size.y <= 0) return {};
    int x0, x1, y0, y1;
    Span(dest.min.x, dest.size.x, output.x, raster.width, false, x0, x1);
    Span(dest.min.y, dest.size.y, output.y, raster.height, false, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool PictureSizing::Whole(Size raster, const Part& part) { return part == Part{0, 0, raster.width, raster.height}; }

bool PictureSizing::Covers(const Part& have, const Part& need) {
    return have.x <= need.x && have.y <= need.y && have.x + have.width >= need.x + need.width &&
           have.y + have.height >= need.y + need.height;
}

std::string PictureSizing::PartPath(const std::string& path, const Part& part) {
    char tail[64];
    std::snprintf(tail, sizeof tail, "#%d,%d,%d,%d", part.x, part.y, part.width, part.height);
    return path + tail;
}

bool PictureSizing::SplitPartPath(const std::string& path, std::string& base, Part& part) {
    const size_t hash = path.rfind('#');
    base = path;
    if (hash == std::string::npos) return false;
    Part p;
    char end = 0;
    if (std::sscanf(path.c_str() + hash, "#%d,%d,%d,%d%c", &p.x, &p.y, &p.width, &p.height, &end) != 4 || p.x < 0 ||
        p.y < 0 || p.width <= 0 || p.height <= 0)
        return false;
    base = path.substr(0, hash);
    part = p;
    return true;
}

namespace {
constexpr std::string_view kTrimmed = "#trim";
}  // namespace

std::string PictureSizing::TrimmedPath(const std::string& path) { return path + std::string(kTrimmed); }

bool PictureSizing::SplitTrimmedPath(const std::string& path, std::string& base) {
    const bool trimmed = path.size() > kTrimmed.size() && path.ends_with(kTrimmed);
    base = trimmed ? path.substr(0, path.size() - kTrimmed.size()) : path;
    return trimmed;
}

}  // namespace engine
