/*
 * Supplies the box outline that Collider2D places in the world, and reflects its size after the
 * base fields.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(BoxCollider2D);

void BoxCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v.Field("size", size);
}

// Corners run counterclockwise with y up, starting at (-x, -y).
void BoxCollider2D::BuildLocalOutline(std::vector<Vec2>& out) const {
    Vec2 h = size * 0.5f;
    out.push_back(offset + Vec2{-h.x, -h.y});
    out.push_back(offset + Vec2{h.x, -h.y});
    out.push_back(offset + Vec2{h.x, h.y});
    out.push_back(offset + Vec2{-h.x, h.y});
}

}  // namespace engine
