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

// Every texel differs, so a piece that samples the wrong neighbours shows; with `middle`, the middle
// is see-through.
Surface Picture(int w, int h, bool middle) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool clear = middle && x >= w / 5 && x < w - w / 5 && y >= h / 4 && y < h - h / 4;
            const Uint32 alpha = clear ? 0 : static_cast<Uint32>(60 + (x * 13 + y * 7) % 190);
            px[y * s->pitch / 4 + x] = alpha << 24 | static_cast<Uint32>(x * 37 % 256) << 16 |
                                       static_cast<Uint32>(y * 53 % 256) << 8 | static_cast<Uint32>((x ^ y) * 11 % 256);
        }
    return s;
}

TexturePtr Upload(SdlRenderer& r, SDL_Surface* s) {
    SDL_Texture* t = backend::TextureMaker(r.sdl()).FromSurface(s);
    if (!t) return nullptr;
    TexturePtr out = std::make_shared<SdlTexture>(t, s->w, s->h);
    out->SetCoverage(std::make_unique<AlphaCoverage>(s->w, s->h, static_cast<const Uint32*>(s->pixels), s->pitch / 4));
    return out;
}

// The draw as SDL's software renderer makes it without help: stretched whole and blitted in one go.
void DrawDirect(SdlRenderer& r, const Texture& t, const SDL_FRect& dest, SDL_Color tint, SDL_BlendMode blend) {
    SDL_Texture* sdl = static_cast<const SdlTexture&>(t).sdl();
    SDL_SetTextureColorMod(sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdl, tint.a);
    SDL_SetTextureBlendMode(sdl, blend);
    SDL_Rect src{0, 0, t.width(), t.height()};
    SDL_RenderCopyF(r.sdl(), sdl, &src, &dest);
}

// Pictures stretched by powers of two (a quarter-size light map or blur) are drawn
// in pieces through a small scratch picture: each pixel must come out as SDL's whole stretch makes it.
TEST(RenderStretched, APictureStretchedInPiecesLooksAsTheWholeStretch) {
    auto ours = SdlRenderer::Offscreen(320, 180, {});
    auto sdl = SdlRenderer::Offscreen(320, 180, {});
    struct Case {
        int w, h;
        bool target;
        SDL_FRect dest;
        BlendMode blend;
        SDL_BlendMode sdlBlend;
    };
    // Over the whole output by two, by four one way and two the other, hanging over the edges, and a
    // target by four (the light map) multiplied.
    const Case cases[] = {{160, 90, false, {0, 0, 320, 180}, BlendMode::Alpha, SDL_BLENDMODE_BLEND},
                          {80, 90, false, {0.4f, 0.7f, 320, 180}, BlendMode::Alpha, SDL_BLENDMODE_BLEND},
                          {100, 60, false, {-70, -30, 400, 240}, BlendMode::Add, SDL_BLENDMODE_ADD},
                          {70, 45, true, {20, 0, 280, 180}, BlendMode::Multiply, SDL_BLENDMODE_MOD}};
    for (const Case& c : cases) {
        Surface s = Picture(c.w, c.h, false);
        TexturePtr a, b;
        if (c.target) {
            // Filled from the picture, as the light map is drawn into.
            TexturePtr pa = Upload(*ours, s.get()), pb = Upload(*sdl, s.get());
            ASSERT_TRUE(pa && pb);
            a = ours->CreateTarget(c.w, c.h);
            b = sdl->CreateTarget(c.w, c.h);
            ASSERT_TRUE(a && b);
            const Rect all{{0, 0}, {static_cast<float>(c.w), static_cast<float>(c.h)}};
            for (auto [r, t, p] : {std::tuple{ours.get(), a, pa}, std::tuple{sdl.get(), b, pb}}) {
                r->SetTarget(t.get());
                r->DrawTexture(*p, all, all, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
                r->SetTarget(nullptr);
            }
        } else {
            a = Upload(*ours, s.get());
            b = Upload(*sdl, s.get());
        }
        ASSERT_TRUE(a && b);
        for (int frame = 0; frame < 2; ++frame) {
            ours->Clear({0.2f, 0.5f, 0.7f, 1});
            sdl->Clear({0.2f, 0.5f, 0.7f, 1});
            ours->DrawTexture(*a, {{0, 0}, {static_cast<float>(c.w), static_cast<float>(c.h)}},
                              {{c.dest.x, c.dest.y}, {c.dest.w, c.dest.h}}, 0, {}, false, false, {1, 0.6f, 0.9f, 0.8f},
                              c.blend);
            DrawDirect(*sdl, *b, c.dest, {255, 153, 230, 204}, c.sdlBlend);
            EXPECT_EQ(rendertest::FramePixels(*ours), rendertest::FramePixels(*sdl))
                << c.w << "x" << c.h << " frame " << frame;
            ours->Present();
            sdl->Present();
        }
    }
}

// A frame round a see-through middle stretched over the screen: the pieces of the middle are left out.
TEST(RenderStretched, ASeeThroughMiddleIsLeftOut) {
    auto r = SdlRenderer::Offscreen(1280, 720, {});
    auto sdl = SdlRenderer::Offscreen(1280, 720, {});
    Surface s = Picture(640, 360, true);
    TexturePtr a = Upload(*r, s.get()), b = Upload(*sdl, s.get());
    ASSERT_TRUE(a && b);
    r->Clear({0.5f, 0.5f, 0.5f, 1});
    sdl->Clear({0.5f, 0.5f, 0.5f, 1});
    r->DrawTexture(*a, {{0, 0}, {640, 360}}, {{0, 0}, {1280, 720}}, 0, {}, false, false, {1, 1, 1, 1},
                   BlendMode::Alpha);
    DrawDirect(*sdl, *b, {0, 0, 1280, 720}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(rendertest::FramePixels(*r), rendertest::FramePixels(*sdl));
    r->Present();
    // The clear and the frame; of the middle (three fifths by a half) pieces at its edge are filled.
    const double middle = 0.6 * 0.5;
    EXPECT_LT(r->lastOverdraw(), 2 - middle / 2);
    EXPECT_GT(r->lastOverdraw(), 2 - middle);
}

}  // namespace
