#include "engine/backend/SmoothPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace engine::backend {
namespace {

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
    x = std::clamp(x, 0, s->w - 1);
    y = std::clamp(y, 0, s->h - 1);
    return static_cast<const Uint32*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + static_cast<size_t>(x)];
}

int Channel(Uint32 pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// Each texel of the half is the mean of the 2 x 2 it stands for.
SDL_Surface* BoxHalf(const SDL_Surface* s) {
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, (s->w + 1) / 2, (s->h + 1) / 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!half) return nullptr;
    auto* out = static_cast<Uint32*>(half->pixels);
    for (int y = 0; y < half->h; ++y) {
        for (int x = 0; x < half->w; ++x) {
            const Uint32 a = Pixel(s, 2 * x, 2 * y), b = Pixel(s, 2 * x + 1, 2 * y), c = Pixel(s, 2 * x, 2 * y + 1),
                         d = Pixel(s, 2 * x + 1, 2 * y + 1);
            Uint32 mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int sum = Channel(a, shift) + Channel(b, shift) + Channel(c, shift) + Channel(d, shift);
                mean |= static_cast<Uint32>((sum + 2) / 4) << shift;
            }
            out[static_cast<size_t>(y) * (half->pitch / 4) + static_cast<size_t>(x)] = mean;
        }
    }
    return half;
}

// Whether filtering the half up (as the texture sampler does, centres aligned) gives back `s`. The
// outermost two rows and columns are not held to it: a raster's last row is often part covered.
bool Reproduces(const SDL_Surface* s, const SDL_Surface* half) {
    for (int y = 2; y < s->h - 2; ++y) {
        // Output pixel y samples the half at (y + 0.5) / 2 - 0.5: between texels y/2 - 1 and y/2, or y/2 and y/2 + 1.
        const int y0 = y % 2 == 0 ? y / 2 - 1 : y / 2;
        const int wy = y % 2 == 0 ? 1 : 3;  // quarters of the weight on the lower texel
        for (int x = 2; x < s->w - 2; ++x) {
            const int x0 = x % 2 == 0 ? x / 2 - 1 : x / 2;
            const int wx = x % 2 == 0 ? 1 : 3;
            const Uint32 p00 = Pixel(half, x0, y0), p10 = Pixel(half, x0 + 1, y0), p01 = Pixel(half, x0, y0 + 1),
                         p11 = Pixel(half, x0 + 1, y0 + 1), want = Pixel(s, x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int top = Channel(p00, shift) * (4 - wx) + Channel(p10, shift) * wx;
                const int bottom = Channel(p01, shift) * (4 - wx) + Channel(p11, shift) * wx;
                const int got = (top * (4 - wy) + bottom * wy + 8) / 16;
                if (std::abs(got - Channel(want, shift)) > SmoothPicture::kTolerance) return false;
            }
        }
    }
    return true;
}

}  // namespace

SDL_Surface* SmoothPicture::Halved(SDL_Surface* picture) {
    if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || picture->w * picture->h < kMinPixels)
        return nullptr;
    SDL_Surface* half = BoxHalf(picture);
    if (half && Reproduces(picture, half)) return half;
    SDL_FreeSurface(half);
    return nullptr;
}

}  // namespace engine::backend
