#pragma once
#include <SDL.h>

#include <vector>

namespace engine::backend {

// Cuts upright quads to the output before they reach the driver. Mesa's llvmpipe clips a draw that
// crosses the edge of the output itself, and a draw it has to clip loses its fast rectangle path
// as a whole: one sprite half off screen would slow every quad drawn with it.
class QuadClipper {
public:
    // Quads are four vertices (top-left, top-right, bottom-right, bottom-left) indexed 0,1,2 0,2,3.
    // Each upright quad of one colour is cut to [0, width] x [0, height], its texture coordinates
    // with it, and dropped when nothing of it is left; other triangles pass unchanged. True when
    // every triangle left belongs to such a quad: the rasteriser can fill the draw as rectangles.
    static bool Clip(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, float width, float height);
    // One upright quad, as position and size with texture coordinates; false when nothing is left.
    static bool Clip(SDL_FRect& dest, SDL_FRect& uv, float width, float height);
};

}  // namespace engine::backend
