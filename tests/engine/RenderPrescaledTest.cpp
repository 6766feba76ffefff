/*
 * Checks that drawing through SdlRenderer gives the pixels SDL's own copy call gives, while
 * reusing prepared copies or leaving out clear parts. The reference goes straight to SDL with the
 * same rectangle, tint and flips, and whole frames are compared for equality. Other tests change a
 * picture's content or replace the picture between draws, so that a stale copy would show as a
 * wrong colour. The last one also bounds how much of the screen is filled. Pixels are read before
 * Present, since SDL does not promise the back buffer's content after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/SdlRenderer.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/TextureMaker.h"
#include "engine/render/AlphaCoverage.h"
#include "tests/engine/FramePixels.h"

using namespace engine;
using engine::backend::SdlRenderer;
using engine::backend::SdlTexture;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A see-through picture whose every texel differs, so a misplaced or mirrored read shows.
Surface Picture(int w, int h, Uint32 blue) {
    // The blue byte is the caller's and the same in every texel. Red tells the column and green
    // the row, which fit their bytes up to 13 columns and 11 rows; a larger picture would spill
    // into the next channel. Alpha stays within 60 to 249, so no texel is wholly clear or opaque.
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * s->pitch / 4 + x] = static_cast<Uint32>(60 + (x * 13 + y * 7) % 190) << 24 |
                                       static_cast<Uint32>(x * 20) << 16 | static_cast<Uint32>(y * 25) << 8 | blue;
    return s;
}

// The surface stays the caller's to free. A failed upload gives null, which the tests assert on
// before drawing.
TexturePtr Upload(SdlRenderer& r, SDL_Surface* s) {
    SDL_Texture* t = backend::TextureMaker(r.sdl()).FromSurface(s);
    return t ? std::make_shared<SdlTexture>(t, s->w, s->h) : nullptr;
}

// The draw as SDL's software renderer makes it without help: scaled afresh and blitted in one go.
void DrawDirect(SdlRenderer& r, const Texture& t, const SDL_FRect& dest, int flip, SDL_Color tint, float degrees = 0) {
    // The cast is unchecked: the texture must be an SdlTexture, and one made on this same
    // renderer, as SDL ties a texture to its renderer.
    SDL_Texture* sdl = static_cast<const SdlTexture&>(t).sdl();
    // Tint, alpha and blend mode stay set on an SDL texture, so each draw sets them all rather
    // than inherit the last one's.
    SDL_SetTextureColorMod(sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdl, tint.a);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_Rect src{0, 0, t.width(), t.height()};
    SDL_FPoint centre{dest.w / 2, dest.h / 2};
    SDL_RenderCopyExF(r.sdl(), sdl, &src, &dest, degrees, &centre, static_cast<SDL_RendererFlip>(flip));
}

TEST(RenderPrescaled, ScaledAndMirroredPicturesLookAsSdlDrawsThemFrameAfterFrame) {
    // Two renderers of one size, each with its own upload of the same surface, as a texture cannot
    // be shared between them.
    auto ours = SdlRenderer::Offscreen(64, 36, {});
    auto sdl = SdlRenderer::Offscreen(64, 36, {});
    Surface s = Picture(9, 7, 0x40);
    TexturePtr a = Upload(*ours, s.get()), b = Upload(*sdl, s.get());
    ASSERT_TRUE(a && b);
    struct Case {
        SDL_FRect dest;
        bool flipX, flipY;
        float degrees;
    };
    // Grown, shrunk, mirrored at its own size, over the output's edge, and turned.
    const Case cases[] = {{{3.6f, 2.2f, 20.7f, 15.3f}, false, false, 0},
                          {{30, 4, 5.5f, 4.2f}, true, false, 0},
                          {{40, 10, 9, 7}, false, true, 0},
                          {{50.5f, 25, 26, 19}, true, true, 0},
                          {{8, 18, 17.3f, 12.8f}, false, false, 12},
                          {{30, 20, 14, 9.5f}, true, false, -30}};
    for (int frame = 0; frame < 3; ++frame) {  // the later frames draw from what the first made ready
        ours->Clear({0.2f, 0.3f, 0.4f, 1});
        sdl->Clear({0.2f, 0.3f, 0.4f, 1});
        for (const Case& c : cases) {
            ours->DrawTexture(*a, {{0, 0}, {9, 7}}, {{c.dest.x, c.dest.y}, {c.dest.w, c.dest.h}}, c.degrees,
                              {c.dest.w / 2, c.dest.h / 2}, c.flipX, c.flipY, {1, 0.5f, 0.8f, 0.7f}, BlendMode::Alpha);
            // The same tint in bytes: 0.5 of 255 is 127.5, given as 128, and 0.7 is 178.5, given
            // as 179.
            DrawDirect(*sdl, *b, c.dest, (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0),
                       {255, 128, 204, 179}, c.degrees);
        }
        // Compared once all six draws are down, so blending where they overlap is checked too.
        EXPECT_EQ(rendertest::FramePixels(*ours), rendertest::FramePixels(*sdl)) << "frame " << frame;
        ours->Present();
        sdl->Present();
    }
}

// A picture drawn into changes from frame to frame; one let go may leave its address to another.
TEST(RenderPrescaled, ADrawShowsThePictureAsItIsNow) {
    auto r = SdlRenderer::Offscreen(32, 18, {});
    auto colourAt = [&](int x, int y) {
        // 32 is the output's width; the mask drops alpha and leaves red, green and blue.
        return rendertest::FramePixels(*r)[static_cast<size_t>(y * 32 + x)] & 0xFFFFFFu;
    };
    TexturePtr target = r->CreateTarget(4, 4);
    ASSERT_TRUE(target);
    // The same target is filled red, then blue. A scaled copy kept from the red round would show
    // red in the second.
    for (Color c : {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}) {
        r->SetTarget(target.get());
        r->Clear(c);
        // Back to the output before drawing, since the target is now the picture being read.
        r->SetTarget(nullptr);
        r->Clear({0, 0, 0, 1});
        r->DrawTexture(*target, {{0, 0}, {4, 4}}, {{0, 0}, {10, 10}}, 0, {}, true, false, {1, 1, 1, 1},
                       BlendMode::Alpha);
        EXPECT_EQ(colourAt(5, 5), c.b > 0 ? 0x0000FFu : 0xFF0000u);
        r->Present();
    }
    for (Uint32 blue : {0x10u, 0xF0u}) {
        // Both pictures have the same size and differ only in blue, so blue alone tells which one
        // was drawn.
        Surface s = Picture(6, 6, blue);
        TexturePtr t = Upload(*r, s.get());
        ASSERT_TRUE(t);
        r->Clear({0, 0, 0, 1});
        r->DrawTexture(*t, {{0, 0}, {6, 6}}, {{0, 0}, {12, 12}}, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
        // Copy writes the texels unblended, so the blue arrives exact in spite of their partial
        // alpha, whichever texel the scaling picks.
        EXPECT_EQ(colourAt(6, 6) & 0xFFu, blue);
    }
}

}  // namespace

namespace {

// A frame round a see-through middle over the whole 320x180 output, as the frost round the screen is.
TEST(RenderShownParts, APictureOverTheScreenFillsOnlyItsPartsThatShowAndLooksTheSame) {
    auto r = SdlRenderer::Offscreen(320, 180, {});
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool rim = x < 20 || x >= 300 || y < 20 || y >= 160;
            // From x = 256 on, the column carries into the red byte; alpha is not touched. The
            // middle is zero, alpha included.
            px[y * s->pitch / 4 + x] = rim ? 0xC0000000u | static_cast<Uint32>(x) << 8 | static_cast<Uint32>(y) : 0;
        }
    TexturePtr t = Upload(*r, s.get());
    ASSERT_TRUE(t);
    // The pitch is in bytes and the coverage takes it in texels, hence the division by four.
    t->SetCoverage(std::make_unique<AlphaCoverage>(320, 180, px, s->pitch / 4));
    // Draws the one texture over the same grey either way, so the two frames may differ only by
    // the way of drawing.
    auto frame = [&](bool parts) {
        r->Clear({0.5f, 0.5f, 0.5f, 1});
        if (parts)
            r->DrawTexture(*t, {{0, 0}, {320, 180}}, {{0, 0}, {320, 180}}, 0, {}, false, false, {1, 1, 1, 1},
                           BlendMode::Alpha);
        else DrawDirect(*r, *t, {0, 0, 320, 180}, 0, {255, 255, 255, 255});
        std::vector<Uint32> out = rendertest::FramePixels(*r);
        r->Present();
        return std::pair(out, r->lastOverdraw());
    };
    auto [whole, wholeFill] = frame(false);
    auto [inParts, partsFill] = frame(true);
    EXPECT_EQ(inParts, whole);
    // The clear, and the rim with a cell's worth of margin inside it at most.
    EXPECT_LT(partsFill, 1 + 1 - (320.0 - 2 * 48) * (180.0 - 2 * 48) / (320.0 * 180.0));
    // One unit is a full screen. The clear takes 1 and the 20-pixel rim about 0.32, so a fill
    // under 1.31 would mean part of the rim was left out; the bound above is about 1.67.
    EXPECT_GT(partsFill, 1 + 1 - (320.0 - 40) * (180.0 - 40) / (320.0 * 180.0) - 0.01);
}

}  // namespace
