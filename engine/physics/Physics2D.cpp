/*
 * Answers ray, point and box queries by walking all of PhysicsWorld's colliders. Eligible filters
 * them first by simulation state, trigger setting and layer mask; the remaining shapes are placed
 * afresh before testing.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

bool Eligible(const Collider2D* c, int layerMask) {
    if (!c->IsSimulated()) return false;
    if (c->isTrigger && !Physics2D::queriesHitTriggers) return false;
    return Physics2D::InMask(c->gameObject()->layer, layerMask);
}

// Cheap rejection by comparing the segment's own bounding box with `b`; a diagonal segment may
// pass and still miss.
bool BoundsMeetSegment(const Rect& b, Vec2 from, Vec2 to) {
    Vec2 bmax = b.Max();
    return std::max(from.x, to.x) >= b.min.x && std::min(from.x, to.x) <= bmax.x && std::max(from.y, to.y) >= b.min.y &&
           std::min(from.y, to.y) <= bmax.y;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    Vec2 dir = direction.Normalized();
    // A zero direction or negative distance returns an empty hit.
    if (dir == Vec2{} || distance < 0) return best;
    distance = std::min(distance, kMaxDistance);
    Vec2 end = origin + dir * distance;
    for (Collider2D* c : PhysicsWorld::Get().colliders()) {
        if (!Eligible(c, layerMask)) continue;
        const Polygon2D& s = c->PlacedShape();
        if (s.empty() || !BoundsMeetSegment(s.bounds(), origin, end)) continue;
        float t = 0;
        Vec2 normal;
        // A ray starting inside a shape hits at distance 0 with the normal facing back along the
        // ray, or skips that collider when the setting is off.
        if (s.Contains(origin)) {
            if (!queriesStartInColliders) continue;
            normal = -dir;
        } else if (!s.Raycast(origin, dir, distance, t, normal)) {
            continue;
        }
        // On equal distances the collider met first in the list stays.
        if (best && t >= best.distance) continue;
        best = {c, origin + dir * t, normal, t};
    }
    return best;
}

// Returns the first match in list order, not the nearest or topmost.
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    for (Collider2D* c : PhysicsWorld::Get().colliders())
        if (Eligible(c, layerMask) && c->OverlapPoint(point)) return c;
    return nullptr;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    Vec2 h = size * 0.5f;
    Polygon2D box;
    // Corners are centred on zero, so the box turns about its own centre.
    box.Assign({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, Affine2::FromTRS(center, angle, {1, 1}));
    for (Collider2D* c : PhysicsWorld::Get().colliders())
        if (Eligible(c, layerMask) && c->PlacedShape().Overlaps(box)) return c;
    return nullptr;
}

}  // namespace engine
