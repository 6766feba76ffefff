#pragma once
#include <SDL.h>

namespace engine::backend {

// A large picture without fine detail (a sky's gradient and its faint clouds) looks the same drawn
// from half its size and filtered up, at a quarter of the memory and of the texels read a frame; a
// sky smooth enough, from a quarter, at a sixteenth.
class SmoothPicture {
public:
    // Pictures with fewer pixels than this are kept as they are: the saving would be small.
    static constexpr int kMinPixels = 1024 * 512;
    // How far, in levels of 255, any channel of the filtered-up half may stray from the original...
    static constexpr int kTolerance = 6;
    // ...but for one texel in this many, which may stray up to twice as far: a faint cloud's edge
    // crossing the texel grid just so (level 2's sky strayed by 7 at one texel of 3.4 million).
    static constexpr int kStraysPer = 10000;
    static constexpr int kLargestFactor = 4;

    // The smallest copy of an ARGB8888 `picture`, at a half or a quarter of its size, that filtered up
    // again is within the tolerance of the picture everywhere; null (the picture is left alone) when
    // not even the half is. A copy smaller than kMinPixels is not halved again.
    static SDL_Surface* Shrunk(SDL_Surface* picture);
};

}  // namespace engine::backend
