#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/backend/SmoothPicture.h"

using engine::backend::SmoothPicture;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Picture(int w, int h, const std::function<Uint32(int, int)>& texel) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * s->pitch / 4 + x] = texel(x, y);
    return s;
}

Uint32 Grey(int level) { return 0xFF000000u | static_cast<Uint32>(level) * 0x010101u; }

// A sky: light at the bottom, dark at the top, over many rows.
Uint32 Gradient(int, int y) { return Grey(60 + y * 120 / 800); }

}  // namespace

TEST(RenderSmoothPicture, AGradientIsKeptAtHalfItsSize) {
    Surface sky = Picture(1200, 800, Gradient);
    Surface half(SmoothPicture::Shrunk(sky.get()), SDL_FreeSurface);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->w, 600);
    EXPECT_EQ(half->h, 400);
    // The top and bottom keep their shades.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(half->pixels)[y * half->pitch / 4 + x] & 0xFF; };
    EXPECT_NEAR(at(10, 0), 60, 1);
    EXPECT_NEAR(at(10, 399), 179, 1);
}

// A sky the size of a level's, smooth enough for a quarter; gentle waves a half reproduces and a
// quarter would flatten stop at the half.
TEST(RenderSmoothPicture, AVerySmoothLargePictureIsKeptAtAQuarterAndWavesAtAHalf) {
    Surface sky = Picture(2400, 1400, [](int, int y) { return Grey(60 + y * 120 / 1400); });
    Surface quarter(SmoothPicture::Shrunk(sky.get()), SDL_FreeSurface);
    ASSERT_TRUE(quarter);
    EXPECT_EQ(quarter->w, 600);
    EXPECT_EQ(quarter->h, 350);
    auto at = [&](int x, int y) { return static_cast<Uint32*>(quarter->pixels)[y * quarter->pitch / 4 + x] & 0xFF; };
    EXPECT_NEAR(at(10, 0), 60, 1);
    EXPECT_NEAR(at(10, 349), 179, 1);

    Surface waves = Picture(2400, 1400, [](int, int y) {
        return Grey(128 + static_cast<int>(std::lround(25 * std::sin(y * 2 * M_PI / 16))));
    });
    Surface half(SmoothPicture::Shrunk(waves.get()), SDL_FreeSurface);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->w, 1200);
}

// A faint shape's edge may stray a little past the tolerance at a few texels; many such texels, or
// one far past it, keep the picture whole.
TEST(RenderSmoothPicture, AFewTexelsJustPastTheToleranceAreLetThrough) {
    auto dotted = [](int dots, int bump) {
        return Picture(1200, 800, [=](int x, int y) {
            const bool dot = y % 40 == 21 && x % 40 == 21 && (y / 40) * 30 + x / 40 < dots;
            return dot ? Grey(60 + y * 120 / 800 + bump) : Gradient(x, y);
        });
    };
    const struct {
        const char* what;
        int dots, bump;
        bool shrunk;
    } cases[] = {
        {"a few texels a little past it", 40, 10, true},
        {"one texel far past it", 1, 40, false},
        {"too many texels a little past it", 200, 10, false},
    };
    for (const auto& c : cases) {
        Surface s = dotted(c.dots, c.bump);
        Surface small(SmoothPicture::Shrunk(s.get()), SDL_FreeSurface);
        EXPECT_EQ(small != nullptr, c.shrunk) << c.what;
    }
}

TEST(RenderSmoothPicture, FineDetailOrASmallPictureStaysWhole) {
    const struct {
        const char* what;
        int w, h;
        std::function<Uint32(int, int)> texel;
    } cases[] = {
        {"a sharp roof line", 1200, 800, [](int x, int y) { return y > 400 + x / 7 ? Grey(200) : Grey(40); }},
        {"one thin line across a gradient", 1200, 800,
         [](int x, int y) { return y == 301 ? Grey(250) : Gradient(x, y); }},
        {"a see-through edge", 1200, 800,
         [](int x, int y) { return x < 601 ? Gradient(x, y) : Gradient(x, y) & 0x00FFFFFFu; }},
        {"a gradient too small to be worth it", 500, 400, Gradient},
    };
    for (const auto& c : cases) {
        Surface s = Picture(c.w, c.h, c.texel);
        EXPECT_EQ(SmoothPicture::Shrunk(s.get()), nullptr) << c.what;
    }
}
