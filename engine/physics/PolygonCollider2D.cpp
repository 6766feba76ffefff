/*
 * Builds the local outline by appending each authored point plus the offset to the caller's list,
 * which it does not clear first.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v.Field("points", points);
}

void PolygonCollider2D::BuildLocalOutline(std::vector<Vec2>& out) const {
    for (Vec2 p : points) out.push_back(p + offset);
}

}  // namespace engine
