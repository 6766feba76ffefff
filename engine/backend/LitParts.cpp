/*
 * Multiplies the vertex colours of an indexed triangle list by an ambient colour, except over a
 * set of lit rectangles, and splits shapes that straddle a rectangle's edge. Darken walks the
 * index list and sends upright quads of one colour to CutQuad and other triangles to CutTriangle.
 * Both ask Holder whether the shape can go through whole; if not, Cuts lists the rectangle edges
 * to divide it by. The pieces gather in vertices_ and indices_, which Darken swaps with the
 * caller's arrays at the end. Set supplies the colour and rectangles beforehand; Clear drops the
 * rectangles but leaves the colour.
 */
#include "engine/backend/LitParts.h"

#include <algorithm>

namespace engine::backend {
namespace {

// Adding a half before the cast truncates rounds to nearest: 255 by 0.5 is 127.5, plus 0.5 gives
// 128. The clamp comes first because casting a float outside a byte's range is undefined.
Uint8 Scaled(Uint8 c, float by) {
    return static_cast<Uint8>(std::clamp(static_cast<float>(c) * by + 0.5f, 0.f, 255.f));
}

// True when the six indices from `at` describe an upright rectangle of positive size, one colour
// and an unrotated texture. Comparisons are exact, so a quad slightly off square is handled as two
// triangles. A mirrored texture still passes, since the order of texture coordinates is not
// tested.
bool QuadAt(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, size_t at) {
    if (at + 6 > idx.size()) return false;
    const int base = idx[at];
    // The range of `base` is settled here, before any vertex is read through it.
    if (idx[at + 1] != base + 1 || idx[at + 2] != base + 2 || idx[at + 3] != base || idx[at + 4] != base + 2 ||
        idx[at + 5] != base + 3 || base < 0 || static_cast<size_t>(base) + 3 >= v.size())
        return false;
    const size_t b = static_cast<size_t>(base);
    const SDL_Vertex &p = v[b], &q = v[b + 1], &r = v[b + 2], &s = v[b + 3];
    auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    return p.position.y == q.position.y && q.position.x == r.position.x && r.position.y == s.position.y &&
           s.position.x == p.position.x && p.tex_coord.y == q.tex_coord.y && q.tex_coord.x == r.tex_coord.x &&
           r.tex_coord.y == s.tex_coord.y && s.tex_coord.x == p.tex_coord.x && p.position.x < r.position.x &&
           p.position.y < r.position.y && same(p.color, q.color) && same(p.color, r.color) && same(p.color, s.color);
}

float Along(const SDL_Vertex& v, bool vertical) { return vertical ? v.position.x : v.position.y; }

// The point of the edge from p to q at `value` along the axis, worked out from the end lower on that
// axis: both polygons a cut makes take this one point, so their shared edge is the same to the bit.
SDL_Vertex Crossing(const SDL_Vertex& p, const SDL_Vertex& q, bool vertical, float value) {
    const SDL_Vertex& lo = Along(p, vertical) < Along(q, vertical) ? p : q;
    const SDL_Vertex& hi = &lo == &p ? q : p;
    // Split calls this only for ends strictly on either side of `value`, so the divisor is not
    // zero. An edge from 10 to 30 cut at 15 gives t = 0.25.
    const float t = (value - Along(lo, vertical)) / (Along(hi, vertical) - Along(lo, vertical));
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    auto mixByte = [t](Uint8 a, Uint8 b) {
        return static_cast<Uint8>(
            std::clamp(static_cast<float>(a) + (static_cast<float>(b) - a) * t + 0.5f, 0.f, 255.f));
    };
    // The coordinate along the axis is afterwards overwritten with `value` itself: the mix can
    // miss it by a rounding, and later cuts compare positions exactly.
    SDL_Vertex out{{mix(lo.position.x, hi.position.x), mix(lo.position.y, hi.position.y)},
                   {mixByte(lo.color.r, hi.color.r), mixByte(lo.color.g, hi.color.g), mixByte(lo.color.b, hi.color.b),
                    mixByte(lo.color.a, hi.color.a)},
                   {mix(lo.tex_coord.x, hi.tex_coord.x), mix(lo.tex_coord.y, hi.tex_coord.y)}};
    (vertical ? out.position.x : out.position.y) = value;
    return out;
}

// Cuts a convex polygon by the line at `value` along the axis into the parts below and above it.
void Split(const std::vector<SDL_Vertex>& polygon, bool vertical, float value, std::vector<SDL_Vertex>& below,
           std::vector<SDL_Vertex>& above) {
    // The outputs are emptied first, so neither may be the polygon being cut.
    below.clear();
    above.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& p = polygon[i];
        const SDL_Vertex& q = polygon[(i + 1) % polygon.size()];
        const float a = Along(p, vertical), b = Along(q, vertical);
        // A corner exactly on the line goes to both sides, which is why the crossing test below is
        // strict: that corner is not added a second time.
        if (a <= value) below.push_back(p);
        if (a >= value) above.push_back(p);
        if ((a < value && b > value) || (a > value && b < value)) {
            // Pushed after p and before the next corner, so both parts keep the order of the
            // outline and stay convex.
            const SDL_Vertex cross = Crossing(p, q, vertical, value);
            below.push_back(cross);
            above.push_back(cross);
        }
    }
    // A polygon that only touches the line leaves one or two points on the far side. Those have no
    // area, and callers test for empty.
    if (below.size() < 3) below.clear();
    if (above.size() < 3) above.clear();
}

}  // namespace

// Ambient is capped at 1 so the multiply cannot brighten. Rectangles without area are dropped, so
// active() is false when none is left to light anything.
void LitParts::Set(Color ambient, const std::vector<Rect>& lit) {
    ambient_ = {std::min(1.f, ambient.r), std::min(1.f, ambient.g), std::min(1.f, ambient.b), 1};
    lit_.clear();
    for (const Rect& r : lit)
        if (r.size.x > 0 && r.size.y > 0) lit_.push_back(r);
}

// Alpha is kept: the light changes the colour, not how see-through the draw is.
SDL_Color LitParts::Dark(SDL_Color c) const {
    return {Scaled(c.r, ambient_.r), Scaled(c.g, ambient_.g), Scaled(c.b, ambient_.b), c.a};
}

// Half-open on both axes, so a point on the edge shared by two adjoining rectangles belongs to
// just one of them.
bool LitParts::LitAt(float x, float y) const {
    for (const Rect& r : lit_)
        if (x >= r.min.x && x < r.Max().x && y >= r.min.y && y < r.Max().y) return true;
    return false;
}

SDL_Color LitParts::At(SDL_Color c, float x, float y) const { return LitAt(x, y) ? c : Dark(c); }

// A box that only touches a rectangle does not count as partly inside: for a rectangle over x 10
// to 20, a box from 20 to 30 fails x0 < m.x and gives -1. A box spread over two adjoining
// rectangles gives -2, as neither holds it alone.
int LitParts::Holder(float x0, float y0, float x1, float y1) const {
    bool partly = false;
    for (size_t i = 0; i < lit_.size(); ++i) {
        const Rect& r = lit_[i];
        const Vec2 m = r.Max();
        if (x0 >= r.min.x && x1 <= m.x && y0 >= r.min.y && y1 <= m.y) return static_cast<int>(i);
        partly = partly || (x0 < m.x && x1 > r.min.x && y0 < m.y && y1 > r.min.y);
    }
    return partly ? -2 : -1;
}

// From 0 to 100 with a rectangle over 20 to 60 the result is 0, 20, 60, 100. Only this axis is
// looked at, so a rectangle off to the side on the other axis adds its edges too.
void LitParts::Cuts(float from, float to, bool vertical, std::vector<float>& out) const {
    out.clear();
    out.push_back(from);
    for (const Rect& r : lit_)
        for (float e : {vertical ? r.min.x : r.min.y, vertical ? r.Max().x : r.Max().y})
            if (e > from && e < to) out.push_back(e);
    out.push_back(to);
    std::sort(out.begin(), out.end());
    // Adjoining rectangles give the same edge twice, which would make a cell of no width.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Fans out from the first corner, which is right only for convex polygons: five corners give
// triangles 0 1 2, 0 2 3 and 0 3 4. Corners are copied before darkening, so the polygon passed in
// keeps its colours.
void LitParts::Put(const std::vector<SDL_Vertex>& polygon, bool lit) {
    const int base = static_cast<int>(vertices_.size());
    for (SDL_Vertex v : polygon) {
        if (!lit) v.color = Dark(v.color);
        vertices_.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

// Two corners are enough because QuadAt has shown that the other two share their coordinates and
// colour.
void LitParts::CutQuad(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight) {
    const float x0 = topLeft.position.x, y0 = topLeft.position.y;
    const float x1 = bottomRight.position.x, y1 = bottomRight.position.y;
    const float u0 = topLeft.tex_coord.x, v0 = topLeft.tex_coord.y;
    const float u1 = bottomRight.tex_coord.x, v1 = bottomRight.tex_coord.y;
    const SDL_Color c = topLeft.color;
    auto put = [&](float l, float t, float r, float b, bool lit) {
        // The outer ends return the given texture coordinates untouched, free of rounding. Between
        // them it is linear: over x 0 to 100 with u 0 to 0.5, x = 20 gives 0.1.
        auto u = [&](float x) { return x == x0 ? u0 : x == x1 ? u1 : u0 + (x - x0) / (x1 - x0) * (u1 - u0); };
        auto v = [&](float y) { return y == y0 ? v0 : y == y1 ? v1 : v0 + (y - y0) / (y1 - y0) * (v1 - v0); };
        const SDL_Color col = lit ? c : Dark(c);
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({{l, t}, col, {u(l), v(t)}});
        vertices_.push_back({{r, t}, col, {u(r), v(t)}});
        vertices_.push_back({{r, b}, col, {u(r), v(b)}});
        vertices_.push_back({{l, b}, col, {u(l), v(b)}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    const int holder = Holder(x0, y0, x1, y1);
    if (holder != -2) {
        put(x0, y0, x1, y1, holder >= 0);
        return;
    }
    Cuts(x0, x1, true, xs_);
    Cuts(y0, y1, false, ys_);
    for (size_t j = 0; j + 1 < ys_.size(); ++j) {
        // Cells alike in light along a row are one quad.
        size_t from = 0;
        bool fromLit = false;
        for (size_t i = 0; i + 1 < xs_.size(); ++i) {
            // No rectangle edge runs through a cell, so Holder gives an index or -1 here, not -2.
            const bool lit = Holder(xs_[i], ys_[j], xs_[i + 1], ys_[j + 1]) >= 0;
            // A change of light closes the run that ended at the cell before. With cuts 0, 20, 60,
            // 100 and the middle lit, the row becomes three quads; a row with no lit cell stays
            // one.
            if (i > 0 && lit != fromLit) {
                put(xs_[from], ys_[j], xs_[i], ys_[j + 1], fromLit);
                from = i;
            }
            fromLit = lit;
        }
        // The last run has no change after it to close it.
        put(xs_[from], ys_[j], xs_.back(), ys_[j + 1], fromLit);
    }
}

// The test uses the bounding box, so a triangle that itself misses a rectangle may still be cut;
// its pieces cover the same area with the same darkening.
void LitParts::CutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    const int holder = Holder(x0, y0, x1, y1);
    if (holder != -2) {
        Put({a, b, c}, holder >= 0);
        return;
    }
    // In strips along x, each cut along y: every piece lies wholly inside a lit rectangle or outside all.
    Cuts(x0, x1, true, xs_);
    Cuts(y0, y1, false, ys_);
    std::vector<SDL_Vertex> rest{a, b, c}, strip, stripRest, cell, next;
    for (size_t i = 1; i < xs_.size() && !rest.empty(); ++i) {
        // The last strip takes all that is left: its far side is the triangle's own extreme, so
        // there is nothing to cut off.
        if (i + 1 < xs_.size()) Split(rest, true, xs_[i], strip, next);
        else strip = rest, next.clear();
        rest.swap(next);
        for (size_t j = 1; j < ys_.size() && !strip.empty(); ++j) {
            if (j + 1 < ys_.size()) Split(strip, false, ys_[j], cell, stripRest);
            else cell = strip, stripRest.clear();
            strip.swap(stripRest);
            if (cell.empty()) continue;
            // The middle of the cell is tested rather than a corner of the piece, since corners
            // can lie right on a rectangle's edge.
            Put(cell, LitAt((xs_[i - 1] + xs_[i]) * 0.5f, (ys_[j - 1] + ys_[j]) * 0.5f));
        }
    }
}

// Input is read from the caller's arrays while output goes to the members, so a vertex shared by
// several triangles is darkened from its original colour each time. A quad is tried first, as its
// indices would also pass for two triangles. One or two indices left at the end are dropped.
void LitParts::Darken(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < indices.size();) {
        if (QuadAt(vertices, indices, i)) {
            const size_t base = static_cast<size_t>(indices[i]);
            CutQuad(vertices[base], vertices[base + 2]);
            i += 6;
            continue;
        }
        if (i + 3 > indices.size()) break;
        CutTriangle(vertices[static_cast<size_t>(indices[i])], vertices[static_cast<size_t>(indices[i + 1])],
                    vertices[static_cast<size_t>(indices[i + 2])]);
        i += 3;
    }
    // The caller's old arrays stay in the members, so their storage serves the next call.
    vertices.swap(vertices_);
    indices.swap(indices_);
}

}  // namespace engine::backend
