/*
 * Draws a picture, or a plain colour, into the screen rectangle of its RectTransform. DrawGraphic
 * fits the rectangle to the picture's shape, has Load fetch a texture of matching pixel size, then
 * draws a textured rectangle, or a fan of triangles for a partial radial fill. Load keeps the
 * texture between frames and asks the backend again when the path, raster size or needed part
 * changes. AskAhead makes the same choice of size and part, but only prefetches and leaves the
 * kept texture alone.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/PictureSizing.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HOMEWARD_COMPONENT(Image);

void Image::Reflect(FieldVisitor& v) {
    v.Resource("sprite", sprite, "sprite");
    ReflectGraphic(v);
    ReflectEnum(v, "imageType", type, {{0, "Simple"}, {3, "Filled"}});
    ReflectEnum(v, "fillMethod", fillMethod, {{0, "Horizontal"}, {1, "Vertical"}, {4, "Radial360"}});
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
}

// Needs a current backend to know the picture's size; without one, without a sprite, or with an
// empty size, the rectangle stays as it is.
void Image::SetNativeSize() {
    RenderBackend* b = RenderBackend::Current();
    RectTransform* rt = rectTransform();
    if (!b || !rt || sprite.empty()) return;
    Vec2 n = b->PictureSize(sprite);
    if (n.x > 0 && n.y > 0) rt->SetSizeWithCurrentAnchors(n);
}

void Image::DrawGraphic(RenderBackend& b, float /*canvasScale*/) {
    RectTransform* rt = rectTransform();
    Color tint = drawColor();
    if (!rt || tint.a <= 0) return;
    Rect dest = rt->ScreenRect();
    if (dest.size.x < 0.5f || dest.size.y < 0.5f) return;
    // fillAmount counts only for Filled images; a Simple one is drawn whole whatever it holds.
    float fill = type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
    if (fill <= 0) return;
    if (sprite.empty()) {
        texture_ = b.LoadPicture("builtin:white", 0, 0);
    } else {
        // Fitted comes before loading because the raster size follows from the rectangle really
        // covered.
        dest = Fitted(b, dest);
        Load(b, dest, type == Type::Simple || fill >= 1);
    }
    if (!texture_) return;
    if (type == Type::Filled && fillMethod == FillMethod::Radial360 && fill < 1) {
        DrawRadial(b, dest, tint);
        return;
    }
    const AlphaCoverage* coverage = texture_->coverage();
    if (coverage && !coverage->AnyVisible(0, 0, texture_->width(), texture_->height())) return;  // nothing to fill
    if (texture_->part() != Rect{{0, 0}, {1, 1}}) {  // a cut picture lands on its own place
        const Rect& part = texture_->part();
        // part() is in fractions of the whole picture: a part starting at 0.25 and 0.5 wide, in a
        // rectangle at x 100 and 400 wide, is drawn at x 200, 200 wide.
        dest = {dest.min + Vec2{part.min.x * dest.size.x, part.min.y * dest.size.y},
                {part.size.x * dest.size.x, part.size.y * dest.size.y}};
    }
    Vec2 tex{static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    Rect source{{0, 0}, tex};
    // Source and destination are cut by the same fraction, so the picture is revealed, not
    // squeezed. From the right at 0.25, a texture 200 wide gives source x 150 to 200, and a
    // rectangle 400 wide keeps its last 100.
    if (type == Type::Filled && fill < 1) {
        if (fillMethod == FillMethod::Horizontal) {
            bool fromRight = fillOrigin == 1;
            source.size.x = tex.x * fill;
            if (fromRight) source.min.x = tex.x - source.size.x;
            float w = dest.size.x * fill;
            if (fromRight) dest.min.x += dest.size.x - w;
            dest.size.x = w;
        } else {
            bool fromTop = fillOrigin == 1;
            source.size.y = tex.y * fill;
            // Rows run downwards in both texture and screen, so filling from the bottom moves the
            // start of both.
            if (!fromTop) source.min.y = tex.y - source.size.y;
            float h = dest.size.y * fill;
            if (!fromTop) dest.min.y += dest.size.y - h;
            dest.size.y = h;
        }
    }
    b.DrawTexture(*texture_, source, dest, 0, {}, false, false, tint, BlendMode::Alpha);
}

Rect Image::Fitted(RenderBackend& b, const Rect& dest) {
    const Vec2 native = b.PictureSize(sprite);
    if (!preserveAspect || native.x <= 0 || native.y <= 0) return dest;
    // The smaller ratio makes the whole picture fit: 200x100 in 400x300 gives 2 (not 3), so
    // 400x200, centred with 50 above and below.
    const float k = std::min(dest.size.x / native.x, dest.size.y / native.y);
    const Vec2 s = native * k;
    return {dest.min + (dest.size - s) * 0.5f, s};
}

void Image::AskAhead() {
    RenderBackend* b = RenderBackend::Current();
    RectTransform* rt = rectTransform();
    if (!b || !rt || sprite.empty()) return;
    const Rect dest = Fitted(*b, rt->ScreenRect());
    if (dest.size.x < 0.5f || dest.size.y < 0.5f) return;
    const auto raster = PictureSizing::RasterSize(b->PictureSize(sprite), dest.size);
    PictureSizing::Part part{0, 0, raster.width, raster.height};
    // Same rule as in DrawGraphic: a partial fill needs the whole picture, so nothing is cut.
    if (type == Type::Simple || fillAmount >= 1)
        part =
            PictureSizing::VisiblePart(raster, dest, {static_cast<float>(b->width()), static_cast<float>(b->height())});
    const bool whole = PictureSizing::Whole(raster, part);
    b->PrefetchPicture(whole ? sprite : PictureSizing::PartPath(sprite, part), raster.width, raster.height);
}

// Only a Simple image (or a full one) is cut to the part on the output: fills and pies reach over the
// whole picture.
void Image::Load(RenderBackend& b, const Rect& dest, bool mayCut) {
    const auto raster = PictureSizing::RasterSize(b.PictureSize(sprite), dest.size);
    PictureSizing::Part part{0, 0, raster.width, raster.height};
    if (mayCut) {
        const Vec2 output{static_cast<float>(b.width()), static_cast<float>(b.height())};
        const bool sameRaster = raster.width == textureWidth_ && raster.height == textureHeight_;
        // While the raster size holds and the loaded part still covers what is on the output, that
        // part is kept, so a moving picture is not loaded anew for each small step.
        const bool keep = sameRaster && PictureSizing::Covers(part_, PictureSizing::ShownPart(raster, dest, output));
        part = keep ? part_ : PictureSizing::VisiblePart(raster, dest, output);
    }
    // A texture that reports standIn() never counts as the same, so the next draw asks for the
    // picture again.
    const bool same = texture_ && !texture_->standIn() && texturePath_ == sprite && raster.width == textureWidth_ &&
                      raster.height == textureHeight_ && part == part_;
    if (same) return;
    const bool whole = PictureSizing::Whole(raster, part);
    texture_ = b.LoadPicture(whole ? sprite : PictureSizing::PartPath(sprite, part), raster.width, raster.height);
    texturePath_ = sprite;
    textureWidth_ = raster.width;
    textureHeight_ = raster.height;
    part_ = part;
}

// A pie of the picture: a fan from the centre, starting at the origin side, sweeping fillAmount of a turn.
void Image::DrawRadial(RenderBackend& b, const Rect& dest, Color tint) {
    const float pi = std::numbers::pi_v<float>;
    // Angles measured clockwise on screen from "up"; origin 0 is the bottom.
    float start = std::array<float, 4>{pi, pi * 0.5f, 0, pi * 1.5f}[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
    float sweep = 2 * pi * std::clamp(fillAmount, 0.f, 1.f) * (fillClockwise ? 1.f : -1.f);
    Vec2 c = dest.Center();
    Vec2 half = dest.size * 0.5f;
    // Follows the angle from the centre to the rectangle's edge; the side reached first sets the
    // length. With half sizes 100 and 50, 45 degrees gives the point 50 right and 50 up, on the
    // top edge.
    auto edgePoint = [&](float a) {
        Vec2 d{std::sin(a), -std::cos(a)};
        float k = 1 / std::max(std::abs(d.x) / half.x, std::abs(d.y) / half.y);
        return c + d * k;
    };
    // The fan runs through the rectangle's corners that the sweep passes, so a few large
    // triangles cover it exactly.
    float sign = fillClockwise ? 1.f : -1.f;
    std::vector<float> turns{0};
    for (Vec2 corner : {dest.min, Vec2{dest.Max().x, dest.min.y}, dest.Max(), Vec2{dest.min.x, dest.Max().y}}) {
        Vec2 d = corner - c;
        // The corner's turn from the start, measured in the sweep's direction. Adding 4 pi keeps
        // the value positive, as fmod keeps the sign of its input.
        float rel = std::fmod((std::atan2(d.x, -d.y) - start) * sign + 4 * pi, 2 * pi);
        if (rel < std::abs(sweep)) turns.push_back(rel);
    }
    std::sort(turns.begin(), turns.end());
    // The corners kept are all below the sweep, so its end goes last without another sort. A
    // square filled 0.25 clockwise from the top has turns 0, 45 and 90 degrees: two triangles.
    turns.push_back(std::abs(sweep));
    std::vector<Vertex2D> v;
    std::vector<int> idx;
    auto vertex = [&](Vec2 p) {
        v.push_back({p, tint, {(p.x - dest.min.x) / dest.size.x, (p.y - dest.min.y) / dest.size.y}});
    };
    vertex(c);
    for (float t : turns) vertex(edgePoint(start + t * sign));
    // Vertex 0 is the centre; each triangle joins it to two neighbours on the edge, which is why
    // the turns must be sorted.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    b.DrawTriangles(texture_.get(), v, idx, BlendMode::Alpha);
}

}  // namespace engine::ui
