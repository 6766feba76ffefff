#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/PictureTrim.h"

using namespace engine;
using engine::backend::PictureTrim;

namespace {

// A w x h picture, clear but for an opaque block (its rectangle empty: none), each texel its own colour.
SDL_Surface* Picture(int w, int h, SDL_Rect block) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool in = x >= block.x && x < block.x + block.w && y >= block.y && y < block.y + block.h;
            px[y * s->pitch / 4 + x] = (in ? 0xFF000000u : 0u) | static_cast<Uint32>(x) << 8 | static_cast<Uint32>(y);
        }
    return s;
}

Uint32 At(const SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }

}  // namespace

// What shows keeps a clear texel round it where the picture has one; `kept` puts the cut picture
// where its texels were, and its texels are the whole picture's.
TEST(RenderPictureTrim, APictureIsCutToWhatShowsWithAClearTexelRoundIt) {
    struct Case {
        const char* name;
        int w, h;
        SDL_Rect block;
        SDL_Rect cut;  // of the whole, in texels
    } cases[] = {
        {"figure's eyes", 270, 202, {120, 60, 22, 16}, {119, 59, 24, 18}},
        {"against the left and top edges", 40, 30, {0, 0, 10, 5}, {0, 0, 11, 6}},
        {"against the right and bottom edges", 40, 30, {30, 25, 10, 5}, {29, 24, 11, 6}},
        {"one texel in from every edge", 40, 30, {1, 1, 38, 28}, {0, 0, 40, 30}},
        {"no clear margin", 40, 30, {0, 0, 40, 30}, {0, 0, 40, 30}},
    };
    for (const Case& c : cases) {
        SDL_Surface* whole = Picture(c.w, c.h, c.block);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> copy(SDL_DuplicateSurface(whole), SDL_FreeSurface);
        Rect kept;
        SDL_Surface* cut = PictureTrim::Trimmed(whole, kept);
        ASSERT_EQ(cut->w, c.cut.w) << c.name;
        ASSERT_EQ(cut->h, c.cut.h) << c.name;
        const bool untouched = c.cut.w == c.w && c.cut.h == c.h;
        EXPECT_EQ(cut == whole, untouched) << c.name;  // nothing to cut: the same picture
        EXPECT_FLOAT_EQ(kept.min.x * static_cast<float>(c.w), static_cast<float>(c.cut.x)) << c.name;
        EXPECT_FLOAT_EQ(kept.min.y * static_cast<float>(c.h), static_cast<float>(c.cut.y)) << c.name;
        EXPECT_FLOAT_EQ(kept.size.x * static_cast<float>(c.w), static_cast<float>(c.cut.w)) << c.name;
        EXPECT_FLOAT_EQ(kept.size.y * static_cast<float>(c.h), static_cast<float>(c.cut.h)) << c.name;
        for (int y = 0; y < cut->h; ++y)
            for (int x = 0; x < cut->w; ++x)
                ASSERT_EQ(At(cut, x, y), At(copy.get(), c.cut.x + x, c.cut.y + y)) << c.name << " " << x << "," << y;
        SDL_FreeSurface(cut);
    }
}

TEST(RenderPictureTrim, AClearPictureIsOneClearTexelOverTheWhole) {
    Rect kept;
    SDL_Surface* cut = PictureTrim::Trimmed(Picture(270, 202, {0, 0, 0, 0}), kept);
    ASSERT_EQ(cut->w, 1);
    ASSERT_EQ(cut->h, 1);
    EXPECT_EQ(At(cut, 0, 0) >> 24, 0u);
    EXPECT_EQ(kept, (Rect{{0, 0}, {1, 1}}));
    SDL_FreeSurface(cut);
}
