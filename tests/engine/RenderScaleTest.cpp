#include <gtest/gtest.h>

#include <string>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

class RenderScale : public rendertest::RenderFixture {
protected:
    void TearDown() override {
        DrawSystem::SetRenderScale(1);
        RenderFixture::TearDown();
    }
};

// A red disc behind three veils of mist that each cover the screen: drawn at half size and
// stretched, the screen shows the same picture (the disc in the middle, the street's colour in the
// corners) for fewer filled pixels.
TEST_F(RenderScale, HalfScaleShowsTheSamePictureOverTheWholeScreenForFewerPixels) {
    auto* s = World::Get().CreateObject("Disc")->AddComponent<SpriteRenderer>();
    s->sprite = "builtin:disc";
    s->size = {4, 4};
    s->color = {1, 0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        auto* mist = World::Get().CreateObject("Mist" + std::to_string(i))->AddComponent<SpriteRenderer>();
        mist->sprite = "builtin:disc";
        mist->size = {40, 40};
        mist->color = {1, 1, 1, 0.2f};
        mist->sortingOrder = 1 + i;
    }
    double full = Frame();
    const Uint32 middle = Pixel(960, 540), corner = Pixel(3, 3), edge = Pixel(1916, 1076);
    DrawSystem::SetRenderScale(0.5f);
    double half = Frame();
    EXPECT_EQ(DrawSystem::lastFrame().worldWidth, 960);
    EXPECT_EQ(DrawSystem::lastFrame().worldHeight, 540);
    EXPECT_EQ(Pixel(960, 540), middle);
    EXPECT_EQ(Pixel(3, 3), corner);
    EXPECT_EQ(Pixel(1916, 1076), edge);
    EXPECT_LT(half, full);
    EXPECT_GE(half, 1.0);  // the stretch covers every pixel
}

TEST_F(RenderScale, ScalesOutsideAQuarterToFullSizeAreHeldToTheEnds) {
    DrawSystem::SetRenderScale(0.1f);
    EXPECT_FLOAT_EQ(DrawSystem::renderScale(), 0.25f);
    DrawSystem::SetRenderScale(3);
    EXPECT_FLOAT_EQ(DrawSystem::renderScale(), 1);
    Frame();
    EXPECT_EQ(DrawSystem::lastFrame().worldWidth, 1920);
}

// A clear fills the 320x180 screen once; a rectangle adds only the part of it on screen.
TEST_F(RenderScale, OverdrawCountsOnlyThePixelsOnScreen) {
    OpenVideo(320, 180);
    struct Case {
        Rect rect;
        double overdraw;
    } cases[] = {
        {{{0, 0}, {320, 180}}, 2.0},
        {{{160, 0}, {320, 180}}, 1.5},
        {{{-80, 90}, {160, 180}}, 1.125},
        {{{400, 0}, {50, 50}}, 1.0},
    };
    for (const Case& c : cases) {
        backend().BeginFrame();
        backend().Clear({0, 0, 0, 1});
        backend().FillRect(c.rect, {1, 1, 1, 1}, BlendMode::Alpha);
        sdl().Present();
        EXPECT_DOUBLE_EQ(sdl().lastOverdraw(), c.overdraw) << c.rect.min.x << "," << c.rect.min.y;
    }
}

}  // namespace
