#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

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

void SpriteMask::Bounds(Vec2& min, Vec2& max) const {
    Vec2 s = size;
    if ((s.x <= 0 || s.y <= 0) && RenderBackend::Current() && !sprite.empty())
        s = RenderBackend::Current()->PictureSize(sprite) / 100.f;
    Vec2 scale = transform()->lossyScale();
    s = {s.x * std::abs(scale.x), s.y * std::abs(scale.y)};
    Vec2 at = transform()->position();
    min = {at.x - pivot.x * s.x, at.y - pivot.y * s.y};
    max = {min.x + s.x, min.y + s.y};
}

}  // namespace engine
