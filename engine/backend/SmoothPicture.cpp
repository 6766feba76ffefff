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

// Whether filtering `small` up by `factor` (as the texture sampler does, centres aligned) gives back `s`.
// The outermost `factor` rows and columns are not held to it: a raster's last row is often part covered.
bool Reproduces(const SDL_Surface* s, const SDL_Surface* small, int factor) {
    // Output pixel x samples `small` at (x + 0.5) / factor - 0.5; in units of 1 / (2 factor) texels that
    // is 2x + 1 - factor, between texel x0 and x0 + 1 with weight w on the second.
    const int unit = 2 * factor;
    auto split = [unit, factor](int x, int& x0, int& w) {
        const int at = 2 * x + 1 - factor;
        x0 = at >= 0 ? at / unit : -((unit - 1 - at) / unit);
        w = at - x0 * unit;
    };
    long strays =
        static_cast<long>(std::max(0, s->w - 2 * factor)) * std::max(0, s->h - 2 * factor) / SmoothPicture::kStraysPer;
    for (int y = factor; y < s->h - factor; ++y) {
        int y0 = 0, wy = 0;
        split(y, y0, wy);
        for (int x = factor; x < s->w - factor; ++x) {
            int x0 = 0, wx = 0;
            split(x, x0, wx);
            const Uint32 p00 = Pixel(small, x0, y0), p10 = Pixel(small, x0 + 1, y0), p01 = Pixel(small, x0, y0 + 1),
                         p11 = Pixel(small, x0 + 1, y0 + 1), want = Pixel(s, x, y);
            int worst = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int top = Channel(p00, shift) * (unit - wx) + Channel(p10, shift) * wx;
                const int bottom = Channel(p01, shift) * (unit - wx) + Channel(p11, shift) * wx;
                const int got = (top * (unit - wy) + bottom * wy + unit * unit / 2) / (unit * unit);
                worst = std::max(worst, std::abs(got - Channel(want, shift)));
            }
            if (worst <= SmoothPicture::kTolerance) continue;
            if (worst > 2 * SmoothPicture::kTolerance || --strays < 0) return false;
        }
    }
    return true;
}

}  // namespace

SDL_Surface* SmoothPicture::Shrunk(SDL_Surface* picture) {
    if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || picture->w * picture->h < kMinPixels)
        return nullptr;
    SDL_Surface* best = nullptr;
    SDL_Surface* candidate = BoxHalf(picture);
    for (int factor = 2; candidate && Reproduces(picture, candidate, factor); factor *= 2) {
        SDL_FreeSurface(best);
        best = candidate;
        const bool further = factor < kLargestFactor && best->w * best->h >= kMinPixels;
        candidate = further ? BoxHalf(best) : nullptr;
    }
    SDL_FreeSurface(candidate);
    return best;
}

}  // namespace engine::backend
