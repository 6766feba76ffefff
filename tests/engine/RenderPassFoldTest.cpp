#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/FullScreenPass.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

class RenderPassFold : public rendertest::RenderFixture {
protected:
    FullScreenPass* Pass(const char* name, Color tint) {
        auto* p = World::Get().CreateObject(name)->AddComponent<FullScreenPass>();
        p->tint = tint;
        return p;
    }
};

void ExpectNear(Uint32 px, float r, float g, float b) {
    auto channel = [](Uint32 v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
    auto byte = [](float f) { return static_cast<int>(f * 255 + 0.5f); };
    EXPECT_LE(std::abs(channel(px, 16) - byte(r)), 2) << std::hex << px;
    EXPECT_LE(std::abs(channel(px, 8) - byte(g)), 2) << std::hex << px;
    EXPECT_LE(std::abs(channel(px, 0) - byte(b)), 2) << std::hex << px;
}

// A grey street under a dim sky with one lamp, seen through two tinted passes: the multiplies up to the
// first overlay ride on the lighting's own pass over the screen, the one after it still fills the screen.
TEST_F(RenderPassFold, PassTintsBeforeTheFirstOverlayTakeNoPassOfTheirOwn) {
    auto* street = World::Get().CreateObject("Street")->AddComponent<SpriteRenderer>();
    street->sprite = "builtin:disc";
    street->size = {60, 60};
    street->color = {0.8f, 0.8f, 0.8f, 1};
    auto* sky = World::Get().CreateObject("Sky")->AddComponent<Light2D>();
    sky->lightType = Light2D::Type::Global;
    sky->color = {0.5f, 0.4f, 0.6f, 1};
    auto* lamp = World::Get().CreateObject("Lamp")->AddComponent<Light2D>();
    lamp->transform()->SetPosition({-5, 0});
    const double unpassed = Frame();
    ExpectNear(Pixel(1800, 100), 0.4f, 0.32f, 0.48f);

    FullScreenPass* first = Pass("Cold", {0.5f, 1, 0.8f, 1});
    first->overlay = "builtin:disc";
    first->overlayOpacity = 0;  // an overlay that shows nothing, so the pixel reads the tints alone
    const double folded = Frame();
    ExpectNear(Pixel(1800, 100), 0.2f, 0.32f, 0.384f);
    EXPECT_NEAR(folded, unpassed, 0.01);

    Pass("Dusk", {1, 0.5f, 1, 1});
    const double second = Frame();
    ExpectNear(Pixel(1800, 100), 0.2f, 0.16f, 0.384f);
    EXPECT_NEAR(second, unpassed + 1, 0.01);

    // Half on: the tint lies halfway to white.
    first->intensity = 0.5f;
    Frame();
    ExpectNear(Pixel(1800, 100), 0.3f, 0.16f, 0.432f);
}

}  // namespace
