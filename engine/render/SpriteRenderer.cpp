#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PictureSizing.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(SpriteRenderer);

void SpriteRenderer::Reflect(FieldVisitor& v) {
    v.Resource("sprite", sprite, "sprite");
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("size", size);
    v.Field("pivot", pivot);
    ReflectEnum(v, "maskInteraction", maskInteraction,
                {{0, "None"}, {1, "VisibleInsideMask"}, {2, "VisibleOutsideMask"}});
    ReflectSorting(v);
}

Vec2 SpriteRenderer::WorldSize() {
    if (size.x > 0 && size.y > 0) return size;
    RenderBackend* b = RenderBackend::Current();
    if (!b || sprite.empty()) return size;
    return b->PictureSize(sprite) / 100.f;
}

void SpriteRenderer::Bounds(Vec2& min, Vec2& max) {
    Vec2 s = WorldSize();
    const Affine2 m = transform()->WorldMatrix();
    Vec2 corners[4] = {{-pivot.x * s.x, -pivot.y * s.y}, {(1 - pivot.x) * s.x, -pivot.y * s.y},
                       {-pivot.x * s.x, (1 - pivot.y) * s.y}, {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y}};
    min = max = m.Apply(corners[0]);
    for (Vec2 c : corners) {
        Vec2 p = m.Apply(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

void SpriteRenderer::ReleaseTextures() {
    texture_.reset();
    textureWidth_ = textureHeight_ = -1;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (sprite.empty() || color.a <= 0) return;
    RenderBackend& b = *context.backend;
    Vec2 native = b.PictureSize(sprite);
    Vec2 s = WorldSize();
    Vec2 scale = transform()->lossyScale();
    Vec2 shown{s.x * std::abs(scale.x) * context.pixelsPerUnit, s.y * std::abs(scale.y) * context.pixelsPerUnit};
    if (shown.x < 0.5f || shown.y < 0.5f) return;
    auto raster = PictureSizing::RasterSize(native, shown);
    if (!texture_ || texturePath_ != sprite || raster.width != textureWidth_ || raster.height != textureHeight_) {
        texture_ = b.LoadPicture(sprite, raster.width, raster.height);
        texturePath_ = sprite;
        textureWidth_ = raster.width;
        textureHeight_ = raster.height;
    }
    if (!texture_) return;

    bool clipped = false;
    if (maskInteraction == MaskInteraction::VisibleInsideMask) {
        SpriteMask* mask = gameObject()->GetComponentInParent<SpriteMask>();
        if (!mask) mask = World::Get().FindObjectOfType<SpriteMask>();
        if (mask) {
            Vec2 lo, hi;
            mask->Bounds(lo, hi);
            Vec2 a = context.WorldToPixel({lo.x, hi.y}), c = context.WorldToPixel({hi.x, lo.y});
            Rect clip{a, c - a};
            b.SetClip(&clip);
            clipped = true;
        }
    }
    Vec2 at = context.WorldToPixel(transform()->position());
    Vec2 centre{pivot.x * shown.x, (1 - pivot.y) * shown.y};
    Rect dest{at - centre, shown};
    Rect source{{0, 0}, {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}};
    bool fx = flipX != (scale.x < 0);
    bool fy = flipY != (scale.y < 0);
    b.DrawTexture(*texture_, source, dest, -transform()->rotation(), centre, fx, fy, color, BlendMode::Alpha);
    if (clipped) b.SetClip(nullptr);
}

}  // namespace engine
