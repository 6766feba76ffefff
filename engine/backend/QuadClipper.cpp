/*
 * Cuts upright textured quads to the area from (0, 0) to (width, height), shifting their texture
 * coordinates so that what remains looks unmoved. The list form takes indices six at a time, turns
 * each recognised quad into a rectangle, clips it with the single-rectangle form and writes the
 * corners back. Other groups pass through unclipped and make the result false.
 */
#include "engine/backend/QuadClipper.h"

#include <algorithm>

namespace engine::backend {
namespace {

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The quad at `base` if it is upright and of one colour, as a rectangle with its texture span.
bool UprightQuad(const std::vector<SDL_Vertex>& v, int base, SDL_FRect& dest, SDL_FRect& uv) {
    // Reads four vertices from `base`, so the caller checks the range first. Width and height can
    // come out negative for a mirrored quad.
    const SDL_Vertex &a = v[base], &b = v[base + 1], &c = v[base + 2], &d = v[base + 3];
    if (a.position.y != b.position.y || b.position.x != c.position.x || c.position.y != d.position.y ||
        d.position.x != a.position.x || a.tex_coord.y != b.tex_coord.y || b.tex_coord.x != c.tex_coord.x ||
        c.tex_coord.y != d.tex_coord.y || d.tex_coord.x != a.tex_coord.x)
        return false;
    if (!SameColour(a.color, b.color) || !SameColour(a.color, c.color) || !SameColour(a.color, d.color)) return false;
    dest = {a.position.x, a.position.y, c.position.x - a.position.x, c.position.y - a.position.y};
    uv = {a.tex_coord.x, a.tex_coord.y, c.tex_coord.x - a.tex_coord.x, c.tex_coord.y - a.tex_coord.y};
    return true;
}

bool QuadIndices(const std::vector<int>& idx, size_t at, int& base) {
    base = idx[at];
    return idx[at + 1] == base + 1 && idx[at + 2] == base + 2 && idx[at + 3] == base && idx[at + 4] == base + 2 &&
           idx[at + 5] == base + 3;
}

// Cuts [from, from + size) to [0, limit], moving the texture span [t, t + span) with it.
bool ClipSpan(float& from, float& size, float& t, float& span, float limit) {
    // From -10 with size 40, limit 100 and texture 0 to 0.4, this keeps 0 to 30 and moves the
    // texture to 0.1 with span 0.3. A negative span works the same way.
    const float lo = std::max(from, 0.f), hi = std::min(from + size, limit);
    if (hi <= lo) return false;
    // An uncut span returns untouched, so it picks up no rounding.
    if (lo == from && hi == from + size) return true;
    const float perPixel = size != 0 ? span / size : 0;
    t += (lo - from) * perPixel;
    span = (hi - lo) * perPixel;
    from = lo;
    size = hi - lo;
    return true;
}

}  // namespace

bool QuadClipper::Clip(SDL_FRect& dest, SDL_FRect& uv, float width, float height) {
    if (dest.w < 0 || dest.h < 0) return true;  // mirrored by size: left alone
    // When this gives false, x may already have been cut, so the rectangles should not be used.
    return ClipSpan(dest.x, dest.w, uv.x, uv.w, width) && ClipSpan(dest.y, dest.h, uv.y, uv.h, height);
}

bool QuadClipper::Clip(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, float width, float height) {
    // Refused before anything is changed.
    if (indices.size() % 6 != 0) return false;
    bool upright = true;
    std::vector<int> kept;
    kept.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); i += 6) {
        int base = 0;
        SDL_FRect dest, uv;
        const bool quad = QuadIndices(indices, i, base) && base >= 0 &&
                          static_cast<size_t>(base) + 3 < vertices.size() && UprightQuad(vertices, base, dest, uv);
        if (!quad) {
            upright = false;
            kept.insert(kept.end(), indices.begin() + static_cast<long>(i), indices.begin() + static_cast<long>(i) + 6);
            continue;
        }
        // Only the indices of a quad outside the area go; its vertices stay, so the numbering of
        // the others holds.
        if (!Clip(dest, uv, width, height)) continue;
        const float x1 = dest.x + dest.w, y1 = dest.y + dest.h, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
        // Corners are rewritten in place, so each quad needs four vertices of its own.
        vertices[base].position = {dest.x, dest.y};
        vertices[base].tex_coord = {uv.x, uv.y};
        vertices[base + 1].position = {x1, dest.y};
        vertices[base + 1].tex_coord = {u1, uv.y};
        vertices[base + 2].position = {x1, y1};
        vertices[base + 2].tex_coord = {u1, v1};
        vertices[base + 3].position = {dest.x, y1};
        vertices[base + 3].tex_coord = {uv.x, v1};
        kept.insert(kept.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    indices.swap(kept);
    return upright;
}

}  // namespace engine::backend
