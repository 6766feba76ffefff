#pragma once
#include <SDL.h>

#include "engine/math/Rect.h"

namespace engine::backend {

// Cuts a picture's fully clear margins off, keeping one clear texel round what shows: filtering at
// the rim of the cut picture reads what it read in the whole one, so drawn in its own place (`kept`)
// it looks the same. The figure's parts are drawn on a frame far larger than any of them (the eyes
// fill 22 x 16 texels of 270 x 202), and on an atlas page a picture costs its whole frame.
class PictureTrim {
public:
    // The picture cut to what shows (a new surface; the old one is freed), or `picture` itself when it
    // has no margin to cut; `kept` is where the result lies in the whole, as fractions of it. A
    // picture with nothing visible is one clear texel standing for all of it. Takes ARGB8888 only
    // (anything else is handed back whole).
    static SDL_Surface* Trimmed(SDL_Surface* picture, Rect& kept);
};

}  // namespace engine::backend
