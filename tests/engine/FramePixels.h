#pragma once
#include <vector>

#include "engine/backend/SdlRenderer.h"

namespace rendertest {

// The frame last drawn by `r`, as 0xAARRGGBB pixels row by row; empty when it cannot be read.
inline std::vector<Uint32> FramePixels(engine::backend::SdlRenderer& r) {
    SDL_Surface* shot = r.ReadPixels();
    std::vector<Uint32> out;
    if (!shot) return out;
    out.reserve(static_cast<size_t>(shot->w) * static_cast<size_t>(shot->h));
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = static_cast<const Uint32*>(shot->pixels) + y * (shot->pitch / 4);
        out.insert(out.end(), row, row + shot->w);
    }
    SDL_FreeSurface(shot);
    return out;
}

}  // namespace rendertest
