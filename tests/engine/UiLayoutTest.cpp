/*
 * Checks where UI rectangles land on screen for various anchors, pivots and screen sizes. A test
 * describes an element in canvas units, sets a screen size, runs the layout and compares the
 * resulting pixels. Anchored positions count upwards from the anchors, while screen rectangles are
 * measured from the top left with y growing downwards, so the vertical sign flips between the two.
 * The canvas scales units to pixels, with 1920x1080 giving a scale of 1.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using engine::ui::RectTransform;

namespace {

class UiLayout : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        canvasObject = World::Get().CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        World::Reset();
        // The screen size is global and these tests change it, so it is put back for whatever runs
        // next.
        Screen::SetCurrent(1920, 1080, false);
    }
    RectTransform* Element(const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size,
                           GameObject* parent = nullptr) {
        // A null parent puts the element directly under the canvas.
        GameObject* o = World::Get().CreateObject(name, parent ? parent : canvasObject);
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        r->anchoredPosition = pos;
        r->sizeDelta = size;
        return r;
    }
    Rect At(int w, int h, RectTransform* r) {
        Screen::SetCurrent(w, h, false);
        // The layout must run after the size is set and before the rectangle is read, or the
        // result would belong to the previous screen.
        ui::CanvasRenderer::UpdateLayouts();
        return r->ScreenRect();
    }
    static void ExpectRect(const Rect& got, Rect want) {
        EXPECT_NEAR(got.min.x, want.min.x, 0.01f);
        EXPECT_NEAR(got.min.y, want.min.y, 0.01f);
        EXPECT_NEAR(got.size.x, want.size.x, 0.01f);
        EXPECT_NEAR(got.size.y, want.size.y, 0.01f);
    }
    GameObject* canvasObject = nullptr;
    ui::Canvas* canvas = nullptr;
};

TEST_F(UiLayout, CornerAnchoredElementLandsAtItsCornerAtTwoScreenSizes) {
    // Bottom-left anchored, 290 right and 43 up, 200x100: the phone position of the wetness gauge.
    RectTransform* r = Element("Gauge", {0, 0}, {0, 0}, {0, 0}, {290, 43}, {200, 100});
    ExpectRect(At(1920, 1080, r), {{290, 1080 - 43 - 100}, {200, 100}});
    // 1280x720 is two thirds of the reference on both axes: everything shrinks by 2/3.
    ExpectRect(At(1280, 720, r), {{290 * 2 / 3.f, 720 - (43 + 100) * 2 / 3.f}, {200 * 2 / 3.f, 100 * 2 / 3.f}});
}

TEST_F(UiLayout, StretchedElementKeepsItsMarginsAndTopRightStaysTopRight) {
    // Anchored to both top corners, so its width is the canvas width plus the size value: 1920 -
    // 60 = 1860. The centred pivot splits the 60 into margins of 30 on each side.
    RectTransform* bar = Element("Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-60, 56});
    RectTransform* button = Element("Button", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {300, 110});
    ExpectRect(At(1920, 1080, bar), {{30, 20}, {1860, 56}});
    ExpectRect(At(1920, 1080, button), {{1920 - 40 - 300, 40}, {300, 110}});
    // A 4:3 screen: the scale blends width (1024/1920) and height (768/1080) ratios half and half.
    float s = canvas->ScaleFor(1024, 768);
    // Halves of both ratios are blended as a geometric mean: sqrt(0.533 * 0.711) is about 0.616.
    EXPECT_NEAR(s, std::sqrt((1024 / 1920.f) * (768 / 1080.f)), 1e-5f);
    ExpectRect(At(1024, 768, button), {{1024 - (40 + 300) * s, 40 * s}, {300 * s, 110 * s}});
    // The margins scale but the width still follows the screen, so the bar is not simply a scaled
    // copy.
    ExpectRect(At(1024, 768, bar), {{30 * s, 20 * s}, {1024 - 60 * s, 56 * s}});
}

TEST_F(UiLayout, ChildAnchorsAreFractionsOfTheParentRectangle) {
    RectTransform* panel = Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* fill = Element("Fill", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, panel->gameObject());
    // The panel spans x 760 to 1160 and y 440 to 640. The fill's anchors cover the left half at
    // full height, and its zero size adds nothing to that, giving 200x200.
    ExpectRect(At(1920, 1080, fill), {{760, 440}, {200, 200}});
}

TEST_F(UiLayout, MovingTheTransformShiftsTheAnchoredPosition) {
    RectTransform* r = Element("Follower", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Lays the element out once at its original place, the screen centre (960, 540), before it is
    // moved.
    At(1920, 1080, r);
    r->transform()->SetPosition({100, 200});  // screen pixels, as a follow script writes
    Rect got = At(1920, 1080, r);
    EXPECT_NEAR(got.Center().x, 100, 0.01f);
    EXPECT_NEAR(got.Center().y, 200, 0.01f);
    // The written position must survive the next layout, so it is turned into an offset from the
    // centre anchor: 100 - 960 = -860 across and, with y flipped, 540 - 200 = 340 up.
    EXPECT_NEAR(r->anchoredPosition.x, 100 - 960, 0.01f);
    EXPECT_NEAR(r->anchoredPosition.y, 540 - 200, 0.01f);
}

}  // namespace
