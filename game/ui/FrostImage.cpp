#include "game/ui/FrostImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

HOMEWARD_COMPONENT(FrostImage);

namespace {

using engine::PictureSizing;
using engine::Rect;
using engine::Vec2;

// Output pixels per pixel of the picture, drawn over `dest`.
float PixelsPerTexel(const Rect& dest, Vec2 native) { return dest.size.x / native.x; }

// The largest scale (output pixels per picture pixel) at which some frost `depth` deep along the
// picture's edges still reaches an output of `output` pixels, drawn centred on `centre`.
float LargestShowing(Vec2 centre, Vec2 output, Vec2 native, float depth) {
    const float clearX = native.x / 2 - depth, clearY = native.y / 2 - depth;
    if (clearX <= 0 || clearY <= 0) return 0;
    return std::max(
        {centre.x / clearX, (output.x - centre.x) / clearX, centre.y / clearY, (output.y - centre.y) / clearY});
}

// The bands are asked for once the overlay is within this of the scale their first frost shows at
// (some seconds of a cold street before it).
constexpr float kAskedFrom = 1.15f;

int Floor(float v, int most) { return std::clamp(static_cast<int>(std::floor(v)), 0, most); }
int Ceil(float v, int most) { return std::clamp(static_cast<int>(std::ceil(v)), 0, most); }

PictureSizing::Part Span(int x0, int x1, int y0, int y1) {
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void FrostImage::Reflect(engine::FieldVisitor& v) {
    Image::Reflect(v);
    v.Field("frostDepth", frostDepth);
    v.Field("smallestScale", smallestScale);
}

void FrostImage::ReleaseTextures() {
    Image::ReleaseTextures();
    for (Piece& p : pieces_) p.texture.reset();
}

bool FrostImage::Layout(engine::RenderBackend& b, const Rect& dest, Vec2 output) {
    const Vec2 native = b.PictureSize(sprite);
    const float scale = transform()->localScale().x;
    if (native.x <= 0 || native.y <= 0 || scale <= 0 || dest.size.x < 0.5f || dest.size.y < 0.5f) return false;
    const Vec2 centre = dest.Center();
    const float unscaled = PixelsPerTexel(dest, native) / scale;
    const float smallest = unscaled * smallestScale;
    now_ = PixelsPerTexel(dest, native);
    largest_ = LargestShowing(centre, output, native, frostDepth);
    // Frost all over (no clear middle): it shows at every scale, made at the size it has frozen through.
    const float rasterAt = largest_ > 0 ? largest_ : smallest;
    if (largest_ <= 0) largest_ = std::numeric_limits<float>::max();
    if (largest_ < smallest) return false;  // no frost of it ever reaches the output
    raster_ = PictureSizing::RasterSize(native, native * rasterAt);
    const float tx = static_cast<float>(raster_.width) / native.x, ty = static_cast<float>(raster_.height) / native.y;
    // What the smallest scale brings onto the output, in texels of the raster.
    const int x0 = Floor((native.x / 2 - centre.x / smallest) * tx, raster_.width);
    const int x1 = Ceil((native.x / 2 + (output.x - centre.x) / smallest) * tx, raster_.width);
    const int y0 = Floor((native.y / 2 - centre.y / smallest) * ty, raster_.height);
    const int y1 = Ceil((native.y / 2 + (output.y - centre.y) / smallest) * ty, raster_.height);
    // The bands meet on whole texels: the top and bottom ones run the whole width.
    const int dx = std::min(static_cast<int>(std::lround(frostDepth * tx)), raster_.width / 2);
    const int dy = std::min(static_cast<int>(std::lround(frostDepth * ty)), raster_.height / 2);
    const int ex = raster_.width - dx, ey = raster_.height - dy;
    const std::array<PictureSizing::Part, 4> parts{Span(x0, x1, y0, std::min(dy, y1)),
                                                   Span(x0, x1, std::max(ey, y0), y1),
                                                   Span(x0, std::min(dx, x1), std::max(dy, y0), std::min(ey, y1)),
                                                   Span(std::max(ex, x0), x1, std::max(dy, y0), std::min(ey, y1))};
    for (size_t i = 0; i < parts.size(); ++i) {
        Piece& p = pieces_[i];
        const std::string path = PictureSizing::PartPath(sprite, parts[i]) + "@" + std::to_string(raster_.width);
        if (path != p.path) p.texture.reset();
        p.part = parts[i];
        p.path = path;
    }
    return true;
}

void FrostImage::DrawGraphic(engine::RenderBackend& b, float /*canvasScale*/) {
    engine::ui::RectTransform* rt = rectTransform();
    const engine::Color tint = drawColor();
    if (!rt || tint.a <= 0 || sprite.empty()) return;
    const Rect dest = rt->ScreenRect();
    const Vec2 output{static_cast<float>(b.width()), static_cast<float>(b.height())};
    if (!Layout(b, dest, output) || now_ >= largest_) return;
    const Vec2 perTexel{dest.size.x / static_cast<float>(raster_.width),
                        dest.size.y / static_cast<float>(raster_.height)};
    for (Piece& p : pieces_) {
        if (p.part.width <= 0 || p.part.height <= 0) continue;
        const Rect at{
            dest.min + Vec2{static_cast<float>(p.part.x) * perTexel.x, static_cast<float>(p.part.y) * perTexel.y},
            {static_cast<float>(p.part.width) * perTexel.x, static_cast<float>(p.part.height) * perTexel.y}};
        const bool onOutput = at.min.x < output.x && at.min.y < output.y && at.Max().x > 0 && at.Max().y > 0;
        if (!onOutput) continue;
        if (!p.texture || p.texture->standIn())
            p.texture = b.LoadPicture(PictureSizing::PartPath(sprite, p.part), raster_.width, raster_.height);
        // A stand-in would be another band of the same picture: the band shows once it is made.
        if (!p.texture || p.texture->standIn()) continue;
        const engine::AlphaCoverage* coverage = p.texture->coverage();
        const int w = p.texture->width(), h = p.texture->height();
        if (coverage && !coverage->AnyVisible(0, 0, w, h)) continue;
        const Rect source{{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
        b.DrawTexture(*p.texture, source, at, 0, {}, false, false, tint, engine::BlendMode::Alpha);
    }
}

void FrostImage::AskPiecesAhead() {
    engine::RenderBackend* b = engine::RenderBackend::Current();
    engine::ui::RectTransform* rt = rectTransform();
    if (!b || !rt || sprite.empty()) return;
    const Vec2 output{static_cast<float>(b->width()), static_cast<float>(b->height())};
    // Asked for while it is still some way from showing, the bands would wait in memory all along.
    if (!Layout(*b, rt->ScreenRect(), output) || now_ >= largest_ * kAskedFrom) return;
    for (const Piece& p : pieces_)
        if (!p.texture && p.part.width > 0 && p.part.height > 0)
            b->PrefetchPicture(PictureSizing::PartPath(sprite, p.part), raster_.width, raster_.height);
}
