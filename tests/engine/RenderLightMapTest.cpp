#include <gtest/gtest.h>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

class RenderLightMap : public rendertest::RenderFixture {};

// A grey street and a lamp: the light map is drawn only where it can change the picture.
TEST_F(RenderLightMap, TheMapIsDrawnOnlyWhenALightFallsOnItUnderAnAmbientBelowWhite) {
    auto* street = World::Get().CreateObject("Street")->AddComponent<SpriteRenderer>();
    street->sprite = "builtin:disc";
    street->size = {60, 60};
    street->color = {0.6f, 0.6f, 0.6f, 1};
    const double unlit = Frame();
    const Uint32 grey = Pixel(1800, 100);
    auto* sky = World::Get().CreateObject("Sky")->AddComponent<Light2D>();
    sky->lightType = Light2D::Type::Global;
    sky->color = {1, 1, 1, 1};
    auto* lamp = World::Get().CreateObject("Lamp")->AddComponent<Light2D>();
    lamp->outerRadius = 3;

    // Daylight: lights only add to white, so nothing changes and nothing more is filled.
    EXPECT_NEAR(Frame(), unlit, 0.01);
    EXPECT_EQ(Pixel(960, 540), grey);
    EXPECT_EQ(Pixel(1800, 100), grey);

    // Dusk: the map (a quarter of the screen) is cleared and the lamp drawn into it; the lit part of the
    // frame reads it, which shows the lamp.
    sky->intensity = 0.5f;
    const double lamplit = Frame();
    EXPECT_GT(lamplit, unlit + 0.25);
    const Uint32 dim = Pixel(1800, 100);
    EXPECT_LT(dim & 0xFF, grey & 0xFF);
    EXPECT_GT(Pixel(960, 540) & 0xFF, dim & 0xFF);

    // The lamp far off the screen: only the ambient is left, a flat multiply, and no map to draw.
    lamp->transform()->SetPosition({500, 0});
    const double dark = Frame();
    EXPECT_NEAR(dark, unlit + 1, 0.01);
    EXPECT_EQ(Pixel(960, 540), dim);
    EXPECT_EQ(Pixel(1800, 100), dim);
}

// At dusk in the rain: a blurred frame is lit as it is copied out, one pass over the screen fewer than
// lighting it first, and looks the same: the grey away from the lamp, brighter under it.
TEST_F(RenderLightMap, ABlurredFrameIsLitAsItIsCopiedOut) {
    auto* street = World::Get().CreateObject("Street")->AddComponent<SpriteRenderer>();
    street->sprite = "builtin:disc";
    street->size = {60, 60};
    street->color = {0.6f, 0.6f, 0.6f, 1};
    auto* sky = World::Get().CreateObject("Sky")->AddComponent<Light2D>();
    sky->lightType = Light2D::Type::Global;
    sky->color = {1, 1, 1, 1};
    sky->intensity = 0.4f;
    World::Get().CreateObject("Lamp")->AddComponent<Light2D>()->outerRadius = 3;
    const double sharp = Frame();
    const Uint32 dim = Pixel(1800, 100), lamp = Pixel(960, 540);
    auto* wet = World::Get().CreateObject("Wet")->AddComponent<PostProcessVolume>();
    wet->isGlobal = true;
    wet->weight = 1;
    wet->blurStrength = 0.6f;
    const double blurred = Frame();
    ASSERT_TRUE(DrawSystem::lastFrame().blurred);
    // The copy and the small picture laid over it; the lit part's multiply stays.
    EXPECT_LT(blurred, sharp + 1.5);
    auto near = [](Uint32 a, Uint32 b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2)
                return false;
        return true;
    };
    EXPECT_TRUE(near(Pixel(1800, 100), dim)) << std::hex << Pixel(1800, 100) << " " << dim;
    EXPECT_GT(Pixel(960, 540) & 0xFF, (dim & 0xFF) + 10);
    EXPECT_LE(Pixel(960, 540) & 0xFF, lamp & 0xFF);
}

}  // namespace
