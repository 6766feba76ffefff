#pragma once
#include <SDL.h>

namespace engine::backend {

// A large picture without fine detail (a sky's gradient and its faint clouds) looks the same drawn
// from half its size and filtered up, at a quarter of the memory and of the texels read a frame.
class SmoothPicture {
public:
    // Pictures with fewer pixels than this are kept as they are: the saving would be small.
    static constexpr int kMinPixels = 1024 * 512;
    // How far, in levels of 255, any channel of the filtered-up half may stray from the original.
    static constexpr int kTolerance = 6;

    // The half-size copy of an ARGB8888 `picture` when, filtered up again, it is within the
    // tolerance everywhere; null (the picture is left alone) otherwise.
    static SDL_Surface* Halved(SDL_Surface* picture);
};

}  // namespace engine::backend
