/*
 * Works out where a mask lets sprites show, either as one box in world units or as a set of
 * rectangles in output pixels that follow its picture. Shape loads the picture, reads which blocks
 * of it are visible, and stretches those blocks over the box Bounds gives. The loaded picture is
 * kept between calls, and SpriteRenderer falls back to the box when Shape returns false.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(SpriteMask);

void SpriteMask::Reflect(FieldVisitor& v) {
    v.Resource("sprite", sprite, "sprite");
    v.Field("size", size);
    v.Field("pivot", pivot);
}

// If either side of `size` is unset, the picture's own size counts at 100 pixels a unit, so 200
// pixels are 2 units. Rotation plays no part: the box stays upright.
void SpriteMask::Bounds(Vec2& min, Vec2& max) const {
    Vec2 s = size;
    if ((s.x <= 0 || s.y <= 0) && RenderBackend::Current() && !sprite.empty())
        s = RenderBackend::Current()->PictureSize(sprite) / 100.f;
    Vec2 scale = transform()->lossyScale();
    s = {s.x * std::abs(scale.x), s.y * std::abs(scale.y)};
    Vec2 at = transform()->position();
    // With pivot 0.5, a width of 2 and a position of 5, the box runs from 4 to 6.
    min = {at.x - pivot.x * s.x, at.y - pivot.y * s.y};
    max = {min.x + s.x, min.y + s.y};
}

namespace {

// The runs of visible blocks in one block row, as [first, end) block columns.
std::vector<std::pair<int, int>> Runs(const AlphaCoverage& coverage, int row, int columns) {
    constexpr int k = AlphaCoverage::kBlock;
    std::vector<std::pair<int, int>> runs;
    for (int bx = 0; bx < columns; ++bx) {
        if (!coverage.AnyVisible(bx * k, row * k, bx * k + k, row * k + k)) continue;
        // A visible block right after the last run lengthens it; otherwise a new run starts.
        if (!runs.empty() && runs.back().second == bx) runs.back().second = bx + 1;
        else runs.emplace_back(bx, bx + 1);
    }
    return runs;
}

}  // namespace

// True with an empty `out` means the picture has no visible block, so nothing shows through the
// mask.
bool SpriteMask::Shape(DrawContext& context, std::vector<Rect>& out) {
    out.clear();
    if (sprite.empty()) return false;
    RenderBackend& b = *context.backend;
    // Rasterised at its unscaled size, so a mask that grows or shrinks every frame is made once.
    Vec2 s = (size.x > 0 && size.y > 0 ? size : b.PictureSize(sprite) / 100.f) * context.pixelsPerUnit;
    // At least one pixel each way, since 0 x 0 would ask the backend for the picture's own size.
    int w = std::max(1, static_cast<int>(std::lround(s.x))), h = std::max(1, static_cast<int>(std::lround(s.y)));
    if (!texture_ || texture_->standIn() || texturePath_ != sprite || w != textureWidth_ || h != textureHeight_) {
        texture_ = b.LoadPicture(sprite, w, h);
        texturePath_ = sprite;
        textureWidth_ = w;
        textureHeight_ = h;
    }
    if (!texture_ || !texture_->coverage()) return false;
    const AlphaCoverage& coverage = *texture_->coverage();
    constexpr int k = AlphaCoverage::kBlock;
    // Rounded up so a partial block at the edge counts: with blocks of 4, a width of 10 gives 3
    // columns, and x(3) below stops at 10 rather than 12.
    const int columns = (coverage.width() + k - 1) / k, rows = (coverage.height() + k - 1) / k;
    Vec2 lo, hi;
    Bounds(lo, hi);
    // World y points up and output y down, so the top left pixel comes from the low x and the high
    // y.
    const Vec2 topLeft = context.WorldToPixel({lo.x, hi.y}), bottomRight = context.WorldToPixel({hi.x, lo.y});
    const Vec2 perTexel{(bottomRight.x - topLeft.x) / static_cast<float>(coverage.width()),
                        (bottomRight.y - topLeft.y) / static_cast<float>(coverage.height())};
    auto x = [&](int block) {
        return topLeft.x + static_cast<float>(std::min(block * k, coverage.width())) * perTexel.x;
    };
    auto y = [&](int block) {
        return topLeft.y + static_cast<float>(std::min(block * k, coverage.height())) * perTexel.y;
    };
    // Rows with the same runs are one rectangle per run, so a plain shape is a handful of quads.
    std::vector<std::pair<int, int>> open;
    int openFrom = 0;
    // Runs one step past the last row, with no runs, to write out the rectangles still open.
    for (int row = 0; row <= rows; ++row) {
        std::vector<std::pair<int, int>> runs = row < rows ? Runs(coverage, row, columns) : decltype(runs){};
        // If rows 0 to 2 share the run [1, 5) and row 3 differs, nothing is written until row 3,
        // which then closes one rectangle three rows high.
        if (row < rows && runs == open) continue;
        for (auto [first, end] : open)
            out.push_back({{x(first), y(openFrom)}, {x(end) - x(first), y(row) - y(openFrom)}});
        open = std::move(runs);
        openFrom = row;
    }
    return true;
}

}  // namespace engine
