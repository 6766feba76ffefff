#include <gtest/gtest.h>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

class RenderLighting : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A white wall over the whole screen.
        auto* wall = World::Get().CreateObject("Wall")->AddComponent<SpriteRenderer>();
        wall->sprite = "builtin:disc";
        wall->size = {60, 60};
    }
    backend::SdlRenderer& sdl() { return dynamic_cast<backend::SdlRenderer&>(backend()); }
    Light2D* AddLight(Light2D::Type type, float intensity) {
        auto* l = World::Get().CreateObject("Light")->AddComponent<Light2D>();
        l->lightType = type;
        l->color = {1, 1, 1, 1};
        l->intensity = intensity;
        return l;
    }
    struct Shown {
        int corner;  // red channel at the screen's corner, far from the lamp
        int lamp;    // and under the lamp, in the middle
    };
    Shown Frame() {
        DrawSystem::Draw(backend());
        SDL_Surface* shot = sdl().ReadPixels();
        if (!shot) return {};
        auto red = [&](int x, int y) {
            return static_cast<int>((static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] >> 16) & 0xFF);
        };
        Shown out{red(20, 20), red(960, 540)};
        SDL_FreeSurface(shot);
        sdl().Present();
        return out;
    }
};

// Lights only add: under white daylight a lamp shows nothing, and the frame is the unlit one.
TEST_F(RenderLighting, UnderWhiteDaylightALampChangesNothing) {
    AddLight(Light2D::Type::Global, 1);
    Light2D* lamp = AddLight(Light2D::Type::Point, 1);
    lamp->color = {1, 0.2f, 0.2f, 1};
    Shown lit = Frame();
    EXPECT_TRUE(DrawSystem::lastFrame().lit);
    lamp->gameObject()->SetActive(false);
    Shown unlit = Frame();
    EXPECT_EQ(lit.corner, unlit.corner);
    EXPECT_EQ(lit.lamp, unlit.lamp);
    EXPECT_EQ(lit.corner, 255);
}

// A night frame as the figure gets wet: blurred, it is still dim away from the lamp and bright
// under it, as the sharp frame is.
TEST_F(RenderLighting, ABlurredNightFrameIsLitAsTheSharpOneIs) {
    AddLight(Light2D::Type::Global, 0.4f);
    AddLight(Light2D::Type::Point, 1)->outerRadius = 3;
    auto* volume = World::Get().CreateObject("Volume")->AddComponent<PostProcessVolume>();
    Shown sharp = Frame();
    EXPECT_FALSE(DrawSystem::lastFrame().blurred);
    EXPECT_NEAR(sharp.corner, 102, 2);
    EXPECT_GE(sharp.lamp, 200);
    volume->weight = 1;
    volume->blurStrength = 0.5f;
    Shown blurred = Frame();
    EXPECT_TRUE(DrawSystem::lastFrame().blurred);
    EXPECT_NEAR(blurred.corner, sharp.corner, 2);
    EXPECT_NEAR(blurred.lamp, sharp.lamp, 12);
}

}  // namespace
