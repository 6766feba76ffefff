/*
 * Shrinks a surface to the box around its visible texels plus a border of one, and reports where
 * that box lay. Visible finds the box and Trimmed copies it out. The picture passed in may be
 * freed, so callers must go on with the returned pointer only.
 */
#include "engine/backend/PictureTrim.h"

#include <algorithm>

namespace engine::backend {
namespace {

// The texels with any alpha, as [x0, x1) x [y0, y1); empty (x1 <= x0) when there are none.
SDL_Rect Visible(const SDL_Surface* s) {
    // The bounds start inside out, so with no visible texel the width comes out negative, which
    // Trimmed takes as clear.
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint32*>(s->pixels) + static_cast<ptrdiff_t>(y) * (s->pitch / 4);
        int first = 0;
        while (first < s->w && !(row[first] >> 24)) ++first;
        if (first == s->w) continue;
        // Needs no lower bound: the scan stops at `first` at the latest.
        int last = s->w - 1;
        while (!(row[last] >> 24)) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SDL_Surface* PictureTrim::Trimmed(SDL_Surface* picture, Rect& kept) {
    kept = {{0, 0}, {1, 1}};
    // Pixels are read directly as 32-bit words with alpha in the top byte, so other formats and
    // surfaces that need locking are passed back.
    if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(picture)) return picture;
    const int w = picture->w, h = picture->h;
    const SDL_Rect visible = Visible(picture);
    const bool clear = visible.w <= 0;
    SDL_Rect cut{0, 0, 1, 1};  // a clear picture: one of its texels, stretched over the whole
    if (!clear) {
        // In a picture 100 wide, visible texels 10 to 30 give a cut from 9 to 31, so `kept` starts
        // at 0.09 and is 0.22 wide. At the picture's edge there is no border to add.
        const int x0 = std::max(0, visible.x - 1), y0 = std::max(0, visible.y - 1);
        const int x1 = std::min(w, visible.x + visible.w + 1), y1 = std::min(h, visible.y + visible.h + 1);
        cut = {x0, y0, x1 - x0, y1 - y0};
    }
    if (cut.w == w && cut.h == h) return picture;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, cut.w, cut.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // `kept` still covers the whole here, so the untrimmed picture is placed correctly.
    if (!out) return picture;
    for (int y = 0; y < cut.h; ++y) {
        const auto* from = static_cast<const Uint32*>(picture->pixels) +
                           static_cast<ptrdiff_t>(cut.y + y) * (picture->pitch / 4) + cut.x;
        std::copy(from, from + cut.w, static_cast<Uint32*>(out->pixels) + static_cast<ptrdiff_t>(y) * (out->pitch / 4));
    }
    if (!clear) {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        kept = {{static_cast<float>(cut.x) / fw, static_cast<float>(cut.y) / fh},
                {static_cast<float>(cut.w) / fw, static_cast<float>(cut.h) / fh}};
    }
    SDL_FreeSurface(picture);
    return out;
}

}  // namespace engine::backend
