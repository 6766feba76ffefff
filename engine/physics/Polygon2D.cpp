/*
 * Places a collider's outline in the world and answers point, overlap and ray queries on it.
 * Assign prepares everything: it maps the points, winds them counter-clockwise, then derives the
 * bounds and the convex flag. Contains and Overlaps reject by bounds first and pick a convex or a
 * general test by the flag. Raycast relies on the winding alone, which tells it the outer side of
 * each edge.
 */
#include "engine/physics/Polygon2D.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// Shoelace sum, positive for counter-clockwise: the square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 +
// 1 + 0 = 2, so the area is 1.
float SignedArea(const std::vector<Vec2>& v) {
    float twice = 0;
    for (size_t i = 0, n = v.size(); i < n; ++i) twice += v[i].Cross(v[(i + 1) % n]);
    return twice * 0.5f;
}

// Which side of the line a->b the point p lies on: >0 left, <0 right, 0 on it.
float Side(Vec2 a, Vec2 b, Vec2 p) { return (b - a).Cross(p - a); }

// Only a box check, so it gives the right answer only once Side has returned 0 for p.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Closed segments, so shared end points and collinear overlaps count.
bool SegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    float d1 = Side(q1, q2, p1), d2 = Side(q1, q2, p2);
    float d3 = Side(p1, p2, q1), d4 = Side(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && OnSegment(q1, q2, p1)) || (d2 == 0 && OnSegment(q1, q2, p2)) ||
           (d3 == 0 && OnSegment(p1, p2, q1)) || (d4 == 0 && OnSegment(p1, p2, q2));
}

bool BoundsTouch(const Rect& a, const Rect& b) {
    Vec2 amax = a.Max(), bmax = b.Max();
    return a.min.x <= bmax.x && b.min.x <= amax.x && a.min.y <= bmax.y && b.min.y <= amax.y;
}

}  // namespace

void Polygon2D::Assign(const std::vector<Vec2>& local, const Affine2& toWorld) {
    vertices_.clear();
    for (Vec2 p : local) vertices_.push_back(toWorld.Apply(p));
    if (empty()) {
        bounds_ = {};
        return;
    }
    // A mirrored transform (or a clockwise author) flips the winding; every test below assumes CCW.
    if (SignedArea(vertices_) < 0) std::reverse(vertices_.begin(), vertices_.end());

    Vec2 lo = vertices_[0], hi = vertices_[0];
    for (Vec2 p : vertices_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bounds_ = {lo, hi - lo};

    convex_ = true;
    // Convex as long as each turn goes left or straight on; three points in a line give 0 and do
    // not spoil it.
    for (size_t i = 0, n = vertices_.size(); i < n && convex_; ++i)
        convex_ = Side(vertices_[i], vertices_[(i + 1) % n], vertices_[(i + 2) % n]) >= 0;
}

bool Polygon2D::Contains(Vec2 p) const {
    if (empty() || !bounds_.Contains(p)) return false;
    size_t n = vertices_.size();
    if (convex_) {
        for (size_t i = 0; i < n; ++i)
            if (Side(vertices_[i], vertices_[(i + 1) % n], p) < 0) return false;
        return true;
    }
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = vertices_[i], b = vertices_[j];
        if (Side(a, b, p) == 0 && OnSegment(a, b, p)) return true;
        // Counts the edges to the right of p; an odd count means inside. Comparing both ends with
        // the same strict test counts a vertex level with p consistently and rules out a.y == b.y
        // before the division. With a = (4,0), b = (4,4) and p = (1,2) the edge is met at x = 4,
        // so inside flips.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool Polygon2D::Overlaps(const Polygon2D& other) const {
    if (empty() || other.empty() || !BoundsTouch(bounds_, other.bounds_)) return false;
    if (convex_ && other.convex_) return !SeparatedBy(other) && !other.SeparatedBy(*this);
    // Without a crossing the outlines are either apart or one lies wholly in the other, so one
    // vertex of each settles it.
    return EdgesCross(other) || Contains(other.vertices_[0]) || other.Contains(vertices_[0]);
}

// True when one of this outline's edges has all of `other` strictly on its outer side.
bool Polygon2D::SeparatedBy(const Polygon2D& other) const {
    for (size_t i = 0, n = vertices_.size(); i < n; ++i) {
        Vec2 a = vertices_[i], edge = vertices_[(i + 1) % n] - a;
        // The edge turned right points outward on a counter-clockwise outline: (1,0) gives (0,-1).
        Vec2 outward{edge.y, -edge.x};
        bool allOutside = true;
        for (Vec2 p : other.vertices_) {
            // Zero counts as not outside, so touching outlines overlap and a zero-length edge
            // never separates.
            if (outward.Dot(p - a) <= 0) {
                allOutside = false;
                break;
            }
        }
        if (allOutside) return true;
    }
    return false;
}

bool Polygon2D::EdgesCross(const Polygon2D& other) const {
    size_t n = vertices_.size(), m = other.vertices_.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < m; ++j)
            if (SegmentsIntersect(vertices_[i], vertices_[(i + 1) % n], other.vertices_[j],
                                  other.vertices_[(j + 1) % m]))
                return true;
    return false;
}

bool Polygon2D::Raycast(Vec2 origin, Vec2 dir, float maxT, float& t, Vec2& normal) const {
    bool hit = false;
    for (size_t i = 0, n = vertices_.size(); i < n; ++i) {
        Vec2 a = vertices_[i], edge = vertices_[(i + 1) % n] - a;
        Vec2 outward{edge.y, -edge.x};
        if (outward.Dot(dir) >= 0) continue;  // leaving or grazing, not entering
        float denom = dir.Cross(edge);
        if (denom == 0) continue;
        // Solves origin + along * dir = a + onEdge * edge. From (0,0) towards (1,0), the edge
        // (2,1) to (2,-1) gives denom -2, along -4 / -2 = 2 and onEdge -1 / -2 = 0.5.
        float along = (a - origin).Cross(edge) / denom;
        float onEdge = (a - origin).Cross(dir) / denom;
        if (along < 0 || along > maxT || onEdge < 0 || onEdge > 1) continue;
        if (!hit || along < t) {
            hit = true;
            t = along;
            normal = outward.Normalized();
        }
    }
    return hit;
}

}  // namespace engine
