#include <gtest/gtest.h>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

constexpr Uint32 kRed = 0xFF0000;

// A red 2x2 square at the origin (100 px per unit, the middle of the screen) shown inside a mask on
// its child: what shows is the mask's picture, not the mask's rectangle.
class RenderSpriteMask : public rendertest::RenderFixture {
protected:
    SpriteMask* MaskedSquare(const char* maskPicture) {
        GameObject* square = World::Get().CreateObject("Square");
        auto* s = square->AddComponent<SpriteRenderer>();
        s->sprite = "builtin:white";
        s->size = {2, 2};
        s->color = {1, 0, 0, 1};
        s->maskInteraction = SpriteRenderer::MaskInteraction::VisibleInsideMask;
        GameObject* holder = World::Get().CreateObject("Mask", square);
        auto* mask = holder->AddComponent<SpriteMask>();
        mask->sprite = maskPicture;
        mask->size = {2, 2};
        return mask;
    }
    // The colour at `dx`, `dy` units from the middle of the screen (y up).
    Uint32 At(float dx, float dy) {
        DrawSystem::Draw(backend());
        auto* sdl = dynamic_cast<backend::SdlRenderer*>(&backend());
        SDL_Surface* shot = sdl ? sdl->ReadPixels() : nullptr;
        if (!shot) return 0;
        int x = shot->w / 2 + static_cast<int>(dx * 100), y = shot->h / 2 - static_cast<int>(dy * 100);
        Uint32 px = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xFFFFFFu;
        SDL_FreeSurface(shot);
        return px;
    }
};

TEST_F(RenderSpriteMask, ADiscMaskShowsTheSquareOnlyInsideTheDisc) {
    MaskedSquare("builtin:disc");
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(0.9f, 0), kRed) << "inside the disc, near its rim";
    EXPECT_NE(At(0.85f, 0.85f), kRed) << "inside the mask's rectangle, outside its disc";
    EXPECT_NE(At(-0.85f, -0.85f), kRed);
}

// The hydrants cut a jet by narrowing its mask from the far end: the pivot stays put, the shape shrinks.
TEST_F(RenderSpriteMask, ANarrowedMaskKeepsItsPivotSideAndTrimsTheOther) {
    SpriteMask* mask = MaskedSquare("builtin:white");
    mask->pivot = {0, 0.5f};
    mask->transform()->SetLocalPosition({-1, 0});
    EXPECT_EQ(At(0.9f, 0), kRed) << "whole";
    mask->transform()->SetLocalScale({0.5f, 1});
    EXPECT_EQ(At(-0.5f, 0), kRed);
    EXPECT_NE(At(0.5f, 0), kRed);
    mask->transform()->SetLocalScale({0, 1});
    EXPECT_NE(At(-0.9f, 0), kRed) << "cut away entirely";
}

TEST_F(RenderSpriteMask, AMaskWithoutAPictureClipsToItsSize) {
    SpriteMask* mask = MaskedSquare("");
    mask->size = {1, 1};
    EXPECT_EQ(At(0.4f, 0.4f), kRed);
    EXPECT_NE(At(0.7f, 0), kRed);
}

}  // namespace
