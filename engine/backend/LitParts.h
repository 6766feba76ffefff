#pragma once
#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine::backend {

// Darkens geometry by the ambient light everywhere but inside the lit rectangles, which the light map
// multiplies later: a flat multiply of the rest of the frame is then never drawn. Triangles that cross
// the edge of a lit rectangle are cut along it, their pieces keeping the picture where it was, so
// every pixel is darkened exactly once, by the colour of its draw or by the map. The rectangles must not
// overlap; on whole pixels, so that no pixel centre lies on an edge.
class LitParts {
public:
    void Set(Color ambient, const std::vector<Rect>& lit);
    void Clear() { lit_.clear(); }
    bool active() const { return !lit_.empty(); }
    const std::vector<Rect>& lit() const { return lit_; }
    // The colour as drawn at `p`.
    SDL_Color At(SDL_Color c, float x, float y) const;
    // Darkens `vertices` (indexed by `indices`) in place, adding vertices and indices where triangles are
    // cut. Quads are four vertices (top-left, top-right, bottom-right, bottom-left) indexed 0,1,2 0,2,3:
    // an upright one stays upright quads of one colour each.
    void Darken(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

private:
    // Which lit rectangle holds the box [x0, x1] x [y0, y1] wholly (its index), -1 for none, -2 where
    // the box lies partly inside one.
    int Holder(float x0, float y0, float x1, float y1) const;
    SDL_Color Dark(SDL_Color c) const;
    // Whether the point lies inside a lit rectangle.
    bool LitAt(float x, float y) const;
    // Every edge of a lit rectangle strictly inside (from, to), with the ends themselves, in order.
    void Cuts(float from, float to, bool vertical, std::vector<float>& out) const;
    void CutQuad(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight);
    void CutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    void Put(const std::vector<SDL_Vertex>& polygon, bool lit);

    Color ambient_{1, 1, 1, 1};
    std::vector<Rect> lit_;
    // Reused from draw to draw.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> xs_;
    std::vector<float> ys_;
};

}  // namespace engine::backend
