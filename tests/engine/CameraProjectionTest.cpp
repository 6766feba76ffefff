/*
 * Checks how a camera maps between world, screen and viewport coordinates, and which camera counts
 * as the main one. The mapping tests place a camera, pass the screen size in explicitly and
 * compare points, so no window is needed. The selection tests switch, tag and destroy cameras in
 * the shared World and ask Camera::main() after each change.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

class CameraProjection : public ::testing::Test {
protected:
    void SetUp() override {
        // Cameras left from an earlier test would still be candidates for Camera::main().
        World::Reset();
        Time::Reset();
    }
    Camera* MakeCamera(const std::string& name, Vec2 at = {}) {
        GameObject* o = World::Get().CreateObject(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<Camera>();
    }
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CameraProjection, ViewIsTwiceTheSizeTallAndFollowsTheScreenAspect) {
    Camera* cam = MakeCamera("Cam", {3, 1});
    const Rect view = cam->VisibleWorldRect(kW, kH);
    // The default orthographicSize of 5 is half the height, so the view is 10 units tall and 10 *
    // 16 / 9, about 17.8, wide.
    ExpectNear(view.size, {10.0f * 16 / 9, 10});
    ExpectNear(view.Center(), {3, 1});
}

TEST_F(CameraProjection, ScreenYGrowsDownwardsFromTheTopLeftCorner) {
    Camera* cam = MakeCamera("Cam", {3, 1});
    const Rect view = cam->VisibleWorldRect(kW, kH);
    // World y grows upwards and screen y downwards, so the largest world y lands on pixel row 0.
    ExpectNear(cam->WorldToScreenPoint({view.min.x, view.Max().y}, kW, kH), {0, 0});
    ExpectNear(cam->WorldToScreenPoint({view.Max().x, view.min.y}, kW, kH), {kW, kH});
    ExpectNear(cam->WorldToScreenPoint({3, 1}, kW, kH), {kW / 2, kH / 2});
    EXPECT_LT(cam->WorldToScreenPoint({3, 2}, kW, kH).y, kH / 2);
    // Five units above the centre is the top edge of the view. Viewport y is 0 there, so it grows
    // downwards as screen y does.
    ExpectNear(cam->WorldToViewportPoint({3, 1 + 5}, kW, kH), {0.5f, 0});
}

TEST_F(CameraProjection, ALetterboxedViewportMapsIntoItsBand) {
    Camera* cam = MakeCamera("Cam");
    cam->viewport = {{0, 0.1f}, {1, 0.8f}};
    // The band is 0.8 of 1080, so 864 pixels tall, and starts at 0.1 of 1080. It therefore runs
    // from row 108 to row 972, and the aspect follows the band and not the screen.
    EXPECT_NEAR(cam->Aspect(kW, kH), 1920.0f / 864.0f, 1e-4f);
    const Rect view = cam->VisibleWorldRect(kW, kH);
    ExpectNear(cam->WorldToScreenPoint({view.min.x, view.Max().y}, kW, kH), {0, 108});
    ExpectNear(cam->WorldToScreenPoint({view.Max().x, view.min.y}, kW, kH), {kW, 972});
}

TEST_F(CameraProjection, WorldToScreenAndBackIsTheSamePoint) {
    struct Case {
        Vec2 cameraAt;
        float size;
        Rect viewport;
        Vec2 point;
    };
    const Case cases[] = {
        {{0, 0}, 5, {{0, 0}, {1, 1}}, {1.5f, -2.25f}},
        {{-40, 12}, 6.5f, {{0, 0}, {1, 1}}, {-47, 20}},  // outside the view still maps
        {{8, -3}, 6, {{0.125f, 0}, {0.75f, 1}}, {9, -1}},
        {{0, 0}, 0.5f, {{0, 0.2f}, {1, 0.6f}}, {0.1f, 0.4f}},
    };
    for (const Case& c : cases) {
        // The cameras pile up in one world, which does no harm because each is asked directly and
        // not through Camera::main().
        Camera* cam = MakeCamera("Cam", c.cameraAt);
        cam->orthographicSize = c.size;
        cam->viewport = c.viewport;
        const Vec2 screen = cam->WorldToScreenPoint(c.point, kW, kH);
        ExpectNear(cam->ScreenToWorldPoint(screen, kW, kH), c.point);
        const Vec2 viewport = cam->WorldToViewportPoint(c.point, kW, kH);
        ExpectNear(cam->ViewportToWorldPoint(viewport, kW, kH), c.point);
    }
}

TEST_F(CameraProjection, MainPrefersTheTaggedCameraAndSkipsThoseSwitchedOff) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged");
    EXPECT_EQ(Camera::main(), first);
    // Without a tag the first camera was main. The tag wins although this camera was created
    // later.
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // Disabling the component and deactivating its object are tried in turn, and either one must
    // hand the role back to the untagged camera.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraProjection, MainFollowsCamerasSwitchedOnLaterAndDropsDestroyedOnes) {
    GameObject* rig = World::Get().CreateObject("Rig");
    rig->SetActive(false);
    GameObject* holder = World::Get().CreateObject("Holder", rig);
    // The camera's own object is active, but its parent is not, and that alone keeps it from being
    // main.
    Camera* late = holder->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    rig->SetActive(true);
    EXPECT_EQ(Camera::main(), late);

    Camera* other = MakeCamera("Other");
    World::Get().Destroy(holder);
    EXPECT_EQ(Camera::main(), other);  // marked for destruction already counts as gone
    // Destroy only marks the object and EndFrame carries the removal out. The answer must be the
    // same on both sides of that step.
    World::Get().EndFrame();
    EXPECT_EQ(Camera::main(), other);
    World::Reset();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
