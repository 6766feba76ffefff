#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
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

// An opaque disc fading out to a clear rim, with a clear hole punched in it: opaque, partly and
// wholly see-through cells side by side, every texel a colour of its own.
Surface Blob(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1, r = std::sqrt(dx * dx + dy * dy);
            Uint32 a = r < 0.7f ? 255u : r < 1 ? static_cast<Uint32>((1 - r) / 0.3f * 255) : 0u;
            if (x >= 90 && x < 110 && y >= 60 && y < 75) a = 0;
            px[y * s->pitch / 4 + x] = a << 24 | static_cast<Uint32>(x % 256) << 16 |
                                       static_cast<Uint32>(y * 3 % 256) << 8 | static_cast<Uint32>((x + y) % 256);
        }
    return s;
}

// Large opaque pictures at one texel a pixel, grown, shrunk, mirrored, tinted and over the output's
// edge look on the software renderer as SDL draws them blended in one go.
TEST(RenderOpaqueParts, AnOpaquePictureCopiedInPartsLooksAsWhenBlended) {
    auto ours = SdlRenderer::Offscreen(320, 180, {});
    auto sdl = SdlRenderer::Offscreen(320, 180, {});
    Surface s = Blob(200, 150);
    auto upload = [&](SdlRenderer& r) {
        SDL_Texture* t = backend::TextureMaker(r.sdl()).FromSurface(s.get());
        auto p = std::make_shared<SdlTexture>(t, s->w, s->h);
        p->SetCoverage(
            std::make_unique<AlphaCoverage>(s->w, s->h, static_cast<const uint32_t*>(s->pixels), s->pitch / 4));
        return p;
    };
    std::shared_ptr<SdlTexture> a = upload(*ours), b = upload(*sdl);
    struct Case {
        SDL_FRect dest;
        bool flipX, flipY;
        Color tint;
    };
    const Case cases[] = {{{10, 5, 200, 150}, false, false, {1, 1, 1, 1}},
                          {{-40.6f, 60.3f, 200, 150}, false, false, {1, 0.6f, 0.3f, 1}},
                          {{150.2f, -20.7f, 187.4f, 141.9f}, true, false, {1, 1, 1, 1}},
                          {{30, 40, 231, 170}, false, true, {0.5f, 0.9f, 1, 1}},
                          {{200, 90, 200, 150}, true, true, {1, 1, 1, 1}}};
    for (int frame = 0; frame < 2; ++frame) {
        for (const Case& c : cases) {
            ours->Clear({0.2f, 0.3f, 0.4f, 1});
            sdl->Clear({0.2f, 0.3f, 0.4f, 1});
            ours->DrawTexture(*a, {{0, 0}, {200, 150}}, {{c.dest.x, c.dest.y}, {c.dest.w, c.dest.h}}, 0, {}, c.flipX,
                              c.flipY, c.tint, BlendMode::Alpha);
            SDL_Texture* t = b->sdl();
            SDL_SetTextureColorMod(t, static_cast<Uint8>(c.tint.r * 255 + 0.5f),
                                   static_cast<Uint8>(c.tint.g * 255 + 0.5f),
                                   static_cast<Uint8>(c.tint.b * 255 + 0.5f));
            SDL_SetTextureAlphaMod(t, 255);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            const SDL_Rect src{0, 0, 200, 150};
            SDL_RenderCopyExF(
                sdl->sdl(), t, &src, &c.dest, 0, nullptr,
                static_cast<SDL_RendererFlip>((c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0)));
            EXPECT_EQ(rendertest::FramePixels(*ours), rendertest::FramePixels(*sdl))
                << "frame " << frame << " at " << c.dest.x << "," << c.dest.y;
            ours->Present();
            sdl->Present();
        }
    }
}

// Layers of a street drawn back to front: a sky, houses partly see-through, an opaque wall, a
// picture copied whole, a faint and an additive one, with a multiply and a clip among them. What an
// opaque layer hides is left out, and the frame is SDL's own, pixel for pixel.
TEST(RenderOpaqueParts, WhatOpaquePicturesInFrontHideIsNotFilledAndTheFrameLooksTheSame) {
    auto ours = SdlRenderer::Offscreen(320, 180, {});
    auto sdl = SdlRenderer::Offscreen(320, 180, {});
    Surface blob = Blob(200, 150);
    Surface wall(SDL_CreateRGBSurfaceWithFormat(0, 160, 90, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(wall->pixels);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) px[y * wall->pitch / 4 + x] = 0xFF000000u | static_cast<Uint32>(x * 997 + y * 31);
    auto upload = [](SdlRenderer& r, SDL_Surface* s) {
        SDL_Texture* t = backend::TextureMaker(r.sdl()).FromSurface(s);
        auto p = std::make_shared<SdlTexture>(t, s->w, s->h);
        p->SetCoverage(
            std::make_unique<AlphaCoverage>(s->w, s->h, static_cast<const uint32_t*>(s->pixels), s->pitch / 4));
        return p;
    };
    struct Layer {
        bool wall;
        SDL_FRect dest;
        Color tint;
        BlendMode blend;
    };
    const Layer layers[] = {{false, {-30.5f, -20, 400, 240}, {1, 1, 1, 1}, BlendMode::Alpha},
                            {false, {20.3f, 10.8f, 200, 150}, {0.9f, 0.8f, 1, 1}, BlendMode::Alpha},
                            {true, {100, 60, 160, 90}, {1, 1, 1, 1}, BlendMode::Copy},
                            {false, {150, 30, 180, 135}, {1, 1, 1, 0.3f}, BlendMode::Alpha},
                            {true, {0.7f, 90.2f, 160, 90}, {1, 1, 1, 1}, BlendMode::Alpha},
                            {false, {60, 70, 200, 150}, {0.5f, 0.5f, 0.5f, 1}, BlendMode::Add},
                            {true, {170, 0, 150, 120}, {1, 1, 1, 1}, BlendMode::Alpha}};
    auto frame = [&](SdlRenderer& r, bool direct) {
        std::shared_ptr<SdlTexture> b = upload(r, blob.get()), w = upload(r, wall.get());
        r.Clear({0.2f, 0.3f, 0.4f, 1});
        for (size_t i = 0; i < std::size(layers); ++i) {
            const Layer& l = layers[i];
            // A multiply between the layers, and two layers kept to a clip.
            if (i == 3) r.FillRect({{40, 20}, {200, 100}}, {0.8f, 0.6f, 0.9f, 1}, BlendMode::Multiply);
            const Rect clip{{50.5f, 40}, {180, 90}};
            if (i == 4) r.SetClip(&clip);
            if (i == 6) r.SetClip(nullptr);
            const SdlTexture& t = l.wall ? *w : *b;
            const Rect source{{0, 0}, {static_cast<float>(t.width()), static_cast<float>(t.height())}};
            if (!direct) {
                r.DrawTexture(t, source, {{l.dest.x, l.dest.y}, {l.dest.w, l.dest.h}}, 0, {}, false, false, l.tint,
                              l.blend);
                continue;
            }
            auto byte = [](float f) { return static_cast<Uint8>(f * 255 + 0.5f); };
            SDL_SetTextureColorMod(t.sdl(), byte(l.tint.r), byte(l.tint.g), byte(l.tint.b));
            SDL_SetTextureAlphaMod(t.sdl(), byte(l.tint.a));
            SDL_SetTextureBlendMode(t.sdl(), l.blend == BlendMode::Copy  ? SDL_BLENDMODE_NONE
                                             : l.blend == BlendMode::Add ? SDL_BLENDMODE_ADD
                                                                         : SDL_BLENDMODE_BLEND);
            const SDL_Rect src{0, 0, t.width(), t.height()};
            SDL_RenderCopyF(r.sdl(), t.sdl(), &src, &l.dest);
        }
        std::vector<Uint32> out = rendertest::FramePixels(r);
        r.Present();
        return std::pair(out, r.lastOverdraw());
    };
    for (int round = 0; round < 2; ++round) {  // the second draws from the copies the first made ready
        auto [mine, fill] = frame(*ours, false);
        const std::vector<Uint32> theirs = frame(*sdl, true).first;
        EXPECT_EQ(mine, theirs) << "round " << round;
        // Drawn whole, the clear, the layers and the multiply fill 4.5 screens; the walls hide part of those.
        EXPECT_LT(fill, 4) << "round " << round;
    }
}

}  // namespace
