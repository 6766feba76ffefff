#pragma once
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// A collider's outline in world space, always wound counter-clockwise whatever the mirroring of the
// transform that placed it. Convex outlines use the separating-axis test; concave ones fall back to
// edge crossings, so an authored L-shaped area stays exact without being cut into pieces.
class Polygon2D {
public:
    // Replaces the outline with `local` mapped through `toWorld`. Fewer than three points give an empty shape.
    void Assign(const std::vector<Vec2>& local, const Affine2& toWorld);

    bool empty() const { return vertices_.size() < 3; }
    const std::vector<Vec2>& vertices() const { return vertices_; }
    Rect bounds() const { return bounds_; }
    bool convex() const { return convex_; }

    // Points on the outline count as inside.
    bool Contains(Vec2 p) const;
    // Touching outlines count as overlapping.
    bool Overlaps(const Polygon2D& other) const;
    // Where the ray origin + t * dir (dir of unit length, 0 <= t <= maxT) first crosses into the outline
    // from outside; `normal` is the outward normal of the edge it crosses. A ray starting inside sees
    // only the edges it enters through, so callers test Contains(origin) first.
    bool Raycast(Vec2 origin, Vec2 dir, float maxT, float& t, Vec2& normal) const;

private:
    bool SeparatedBy(const Polygon2D& other) const;
    bool EdgesCross(const Polygon2D& other) const;

    std::vector<Vec2> vertices_;
    Rect bounds_;
    bool convex_ = true;
};

}  // namespace engine
