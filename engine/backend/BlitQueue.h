#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

namespace engine::backend {

// On the software renderer, the blits of a frame at one texel a pixel, held back until something
// else is to be drawn and then drawn in order, each leaving out the cells of the output that opaque
// blits after it cover: the blitter's cost is the pixels it fills, and a sky behind the street's
// houses need not be filled where the houses hide it. Every pixel ends as drawing them all leaves it.
class BlitQueue {
public:
    static constexpr int kCell = 32;  // output pixels, the grid opaque parts are split on

    // Output pixels [x, x + w) x [y, y + h).
    struct Box {
        int x;
        int y;
        int w;
        int h;
    };
    // `texture`'s texels from (srcX, srcY) land on the output from (x, y); boxes are in output pixels,
    // within the output and the clip. Copied boxes cover what lies beneath them.
    struct Blit {
        std::shared_ptr<SDL_Texture> texture;
        int srcX = 0;
        int srcY = 0;
        int x = 0;
        int y = 0;
        SDL_Color color{255, 255, 255, 255};
        std::vector<Box> copied;   // drawn without blending
        std::vector<Box> blended;  // drawn with `blend`
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };

    // Starts a queue over an output of width x height pixels.
    void Begin(int width, int height);
    bool empty() const { return blits_.empty(); }
    void Add(Blit blit) { blits_.push_back(std::move(blit)); }
    // Draws what is queued through `renderer` and empties the queue; returns the pixels filled.
    double Draw(SDL_Renderer* renderer);
    // Lets go of what is queued undrawn (before the renderer its textures belong to goes).
    void Discard() { blits_.clear(); }

private:
    bool Covered(int column, int row) const { return covered_[static_cast<size_t>(row * columns_ + column)] != 0; }
    // The parts of `box` in cells not covered, as boxes appended to `out`.
    void Uncovered(const Box& box, std::vector<Box>& out) const;
    // Marks the cells wholly inside `box` covered.
    void Cover(const Box& box);

    std::vector<Blit> blits_;
    std::vector<char> covered_;
    int columns_ = 0;
    int rows_ = 0;
    // Per blit, what is left to draw, copied then blended.
    std::vector<std::vector<Box>> copies_;
    std::vector<std::vector<Box>> blends_;
};

}  // namespace engine::backend
