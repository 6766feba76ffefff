/*
 * Checks how a brain moves the real camera to follow the virtual camera that is live: the follow,
 * its damping and framing, the confiner, the choice by priority and the blends between cameras.
 * The fixture builds one rig, and the tests place the figure, advance the brain by simulated
 * seconds and read the camera's position back. Most call UpdateBrain directly, while the last one
 * goes through the whole frame loop. Several tests first run one frame, since a camera that has
 * just gone live starts on its target and would hide the damping or blend under test.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Screen.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kAspect = 16.0f / 9;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A main camera with its brain, a figure to follow and a follow camera on it.
class CameraRig : public ::testing::Test {
protected:
    // Tests that loop over settings call this again for every pass, so it has to rebuild the whole
    // rig and replace every pointer.
    void SetUp() override {
        World::Reset();
        Time::Reset();
        Screen::SetCurrent(1920, 1080, false);
        GameObject* main = World::Get().CreateObject("Main Camera");
        main->tag = "MainCamera";
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        figure = World::Get().CreateObject("Figure");
        follow = MakeVirtualCamera("FollowCam", 10);
        follow->follow = figure;
    }
    VirtualCamera* MakeVirtualCamera(const std::string& name, int priority, Vec2 at = {}) {
        GameObject* o = World::Get().CreateObject(name);
        o->transform()->SetPosition(at);
        auto* v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    // Frames of normal play: scaled and unscaled time alike.
    void Run(float seconds, float dt = kFrame) {
        // The half-frame margin keeps rounding in the summed t from adding a frame: Run(0.5, 0.25)
        // stops below 0.375 and so makes exactly two updates.
        for (float t = 0; t < seconds - dt * 0.5f; t += dt) brain->UpdateBrain(dt, dt);
    }
    Vec2 View() const { return camera->transform()->position(); }
    void PlaceFigure(Vec2 p) { figure->transform()->SetPosition(p); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    GameObject* figure = nullptr;
    VirtualCamera* follow = nullptr;
};

TEST_F(CameraRig, HardFollowKeepsTheFigureCentredEveryFrame) {
    Run(kFrame);
    for (Vec2 p : {Vec2{4, 0}, Vec2{-30, 2.5f}, Vec2{100, -1}}) {
        PlaceFigure(p);
        Run(kFrame);
        ExpectNear(View(), p);
    }
}

TEST_F(CameraRig, DampedFollowLeavesOnePercentAfterItsDampingTimeAtAnyFrameRate) {
    for (float dt : {1.0f / 30, 1.0f / 60, 0.25f}) {
        SetUp();
        follow->xDamping = 1;
        // Makes the camera live at the origin, so that the figure's move to 10 is damped and not
        // taken as a starting point.
        Run(dt, dt);
        PlaceFigure({10, 4});
        Run(0.5f, dt);
        // After half the damping time a tenth of the way is left, the square root of one percent,
        // so x should be near 9.
        EXPECT_GT(View().x, 5);  // most of the way by half time, but not there
        EXPECT_LT(View().x, 9.5f);
        EXPECT_NEAR(View().y, 4, 1e-4f);  // the other axis is hard
        Run(0.5f, dt);
        // One percent of the 10 units is left, at 9.9. The result must be the same for 4 frames as
        // for 60, so the damping has to be exponential in dt and not a fixed share per frame.
        EXPECT_NEAR(View().x, 9.9f, 1e-3f) << "dt " << dt;
    }
}

TEST_F(CameraRig, ANewlyLiveCameraStartsOnItsTargetWithoutSweeping) {
    follow->xDamping = follow->yDamping = 2;
    PlaceFigure({50, 3});
    // This is the first frame of all. With damping applied from the origin, the view would have
    // covered only a small part of the way.
    Run(kFrame);
    ExpectNear(View(), {50, 3});
}

TEST_F(CameraRig, ScreenFramingPutsTheTrackedPointWhereItAsks) {
    struct Case {
        float screenX, screenY;
        Vec2 offset;
    };
    // screenX and screenY are fractions of the view with y growing downwards. With size 6.5 the
    // view is 13 tall, so 0.62 puts the tracked point 0.12 * 13 = 1.56 units below the centre.
    const Case cases[] = {
        {0.5f, 0.62f, {-1.93f, 0.3f}},
        {0.5f, 0.66f, {-1.93f, 0.5f}},
        {0.3f, 0.5f, {0, 0}},
        {0.8f, 0.2f, {2, -1}},
    };
    for (const Case& c : cases) {
        follow->screenX = c.screenX;
        follow->screenY = c.screenY;
        follow->trackedObjectOffset = c.offset;
        follow->orthographicSize = 6.5f;
        PlaceFigure({12, -2});
        Run(kFrame);
        const Vec2 tracked = Vec2{12, -2} + c.offset;
        ExpectNear(camera->WorldToViewportPoint(tracked, 1920, 1080), {c.screenX, c.screenY});
        EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    }
}

TEST_F(CameraRig, ALargerScreenYShowsMoreAboveTheFigure) {
    follow->screenY = 0.62f;
    PlaceFigure({0, 0});
    Run(kFrame);
    // The figure sits 0.12 of the 10-unit height below the middle, so the view centre rises to
    // about 1.2.
    EXPECT_GT(View().y, 0);
}

TEST_F(CameraRig, ConfinerKeepsTheWholeViewInsideItsBounds) {
    auto* confiner = follow->gameObject()->AddComponent<CameraConfiner>();
    // The second pair is a size and not a corner: the bounds run from -20 to 40 across and from
    // -10 to 10 upwards.
    confiner->bounds = {{-20, -10}, {60, 20}};
    // The view centre must stay this far, about 8.89 units, from the side bounds, which puts its
    // rightmost place at about 31.11.
    const float halfW = 5 * kAspect;
    struct Case {
        Vec2 figure;
        Vec2 view;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},                     // well inside: plain follow
        {{100, 0}, {40 - halfW, 0}},          // right edge of the view on the bounds
        {{-100, 30}, {-20 + halfW, 10 - 5}},  // a corner
        {{10, -30}, {10, -10 + 5}},
    };
    for (const Case& c : cases) {
        PlaceFigure(c.figure);
        Run(kFrame);
        ExpectNear(View(), c.view);
        const Rect seen = camera->VisibleWorldRect(1920, 1080);
        EXPECT_GE(seen.min.x, -20 - 1e-3f);
        EXPECT_LE(seen.Max().x, 40 + 1e-3f);
    }
}

TEST_F(CameraRig, ConfinerCentresAViewLargerThanItsBounds) {
    auto* confiner = follow->gameObject()->AddComponent<CameraConfiner>();
    confiner->bounds = {{0, 0}, {4, 40}};  // narrower than the view, taller than it
    PlaceFigure({30, 12});
    Run(kFrame);
    // Each axis is handled alone. The view is about 17.8 wide against 4, so x goes to the middle
    // at 2, while y may range from 5 to 35 and simply follows to 12.
    ExpectNear(View(), {2, 12});
}

TEST_F(CameraRig, SwitchingTheConfinerOffLetsTheViewLeave) {
    auto* confiner = follow->gameObject()->AddComponent<CameraConfiner>();
    confiner->bounds = {{-20, -10}, {40, 20}};
    PlaceFigure({80, 0});
    Run(kFrame);
    EXPECT_LT(View().x, 20);
    confiner->SetEnabled(false);
    // Without damping a single frame is enough to reach the figure once the confiner is off.
    Run(kFrame);
    ExpectNear(View(), {80, 0});
}

TEST_F(CameraRig, ADampedViewHeldAtTheBorderMovesOffItAtOnce) {
    follow->xDamping = 1;
    auto* confiner = follow->gameObject()->AddComponent<CameraConfiner>();
    confiner->bounds = {{-20, -10}, {40, 20}};
    // These bounds end at 20, so the view centre stops at about 11.11.
    const float edge = 20 - 5 * kAspect;
    Run(kFrame);
    PlaceFigure({80, 0});
    Run(3);
    EXPECT_NEAR(View().x, edge, 1e-3f);
    PlaceFigure({0, 0});
    Run(kFrame);
    // The damping has to go on from the confined place. Were it to remember a hidden position near
    // 80, the view would stick to the border until that had come back. From the edge, one frame
    // covers about 7 percent of the way, some 0.8 units.
    EXPECT_LT(View().x, edge - 0.1f);
}

TEST_F(CameraRig, ReleasingTheConfinerOfADampedViewGlidesInsteadOfJumping) {
    follow->xDamping = 1;
    auto* confiner = follow->gameObject()->AddComponent<CameraConfiner>();
    confiner->bounds = {{-20, -10}, {40, 20}};
    const float edge = 20 - 5 * kAspect;
    Run(kFrame);
    PlaceFigure({80, 0});
    Run(3);
    confiner->SetEnabled(false);
    Run(kFrame);
    EXPECT_GT(View().x, edge);
    // One damped frame covers about 7 percent of the 69 units to the figure, so roughly 5, where a
    // jump would land at 80.
    EXPECT_LT(View().x, edge + 10);
    Run(1 - kFrame);
    // One second after the release, one percent of the distance is left, measured from the edge
    // and not from the origin.
    EXPECT_NEAR(View().x, 80 - (80 - edge) * 0.01f, 0.05f);
}

TEST_F(CameraRig, AHigherPriorityCameraTakesOverWithAnEasedBlend) {
    PlaceFigure({0, 0});
    Run(kFrame);
    VirtualCamera* shop = MakeVirtualCamera("ShopCam", 20, {10, 2});
    shop->orthographicSize = 3;
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shop);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_LT(View().x, 1);  // eased: slow at the start
    // With the frame already run this makes 0.25 s, half of the default blend. An eased curve that
    // is symmetric passes the middle there, so position and size lie halfway: (5, 1), and 4
    // between 5 and 3.
    Run(0.25f - kFrame);
    ExpectNear(View(), {5, 1});
    EXPECT_NEAR(camera->orthographicSize, 4, 1e-3f);
    Run(0.25f);
    ExpectNear(View(), {10, 2});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraRig, SwitchingTheLiveCameraOffHandsBackToTheNextOne) {
    VirtualCamera* shop = MakeVirtualCamera("ShopCam", 20, {10, 2});
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shop);
    shop->SetEnabled(false);
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_TRUE(brain->IsBlending());
    Run(0.5f);
    ExpectNear(View(), {0, 0});
}

TEST_F(CameraRig, ADestroyedLiveCameraHandsOverInTheSameFrame) {
    VirtualCamera* shop = MakeVirtualCamera("ShopCam", 20, {10, 2});
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shop);
    // The object is only marked at this point, yet the next frame must already choose another
    // camera.
    World::Get().Destroy(shop->gameObject());
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    // Carries the destruction out in the middle of the blend, which has to finish without the
    // camera it started from.
    World::Get().EndFrame();
    Run(0.5f);
    ExpectNear(View(), {0, 0});
}

TEST_F(CameraRig, AVirtualCameraUnderAnInactiveParentGoesLiveWhenTheParentIsSwitchedOn) {
    GameObject* rig = World::Get().CreateObject("ShopRig");
    rig->SetActive(false);
    GameObject* holder = World::Get().CreateObject("ShopCam", rig);
    holder->transform()->SetPosition({10, 2});
    // The priority is set while the parent is inactive. It must not count until the parent is
    // switched on.
    holder->AddComponent<VirtualCamera>()->priority = 20;
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    rig->SetActive(true);
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), holder->GetComponent<VirtualCamera>());
}

TEST_F(CameraRig, ABrainOnASwitchedOffObjectLeavesTheCameraAlone) {
    camera->gameObject()->SetActive(false);
    PlaceFigure({4, 0});
    CameraBrain::UpdateAll(kFrame, kFrame);
    // UpdateAll passes over this brain, so the camera remains at the origin where it was created.
    ExpectNear(View(), {0, 0});
    camera->gameObject()->SetActive(true);
    CameraBrain::UpdateAll(kFrame, kFrame);
    ExpectNear(View(), {4, 0});
}

TEST_F(CameraRig, ALowerPriorityCameraSwitchedOnLaterWaitsItsTurn) {
    Run(kFrame);
    MakeVirtualCamera("Low", 5, {30, 0});
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraRig, OnEqualPriorityTheCameraSwitchedOnLastIsLive) {
    VirtualCamera* npc = MakeVirtualCamera("NpcCam", 10, {7, 0});
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), npc);
    // No frame runs between off and on, so the new order has to come from the switching itself.
    // Here it is done through the object and below through the component, and both must count.
    follow->gameObject()->SetActive(false);
    follow->gameObject()->SetActive(true);
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    npc->SetEnabled(false);
    npc->SetEnabled(true);
    Run(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), npc);
}

TEST_F(CameraRig, AZeroBlendCuts) {
    brain->defaultBlend = 0;
    Run(kFrame);
    MakeVirtualCamera("ShopCam", 20, {10, 2});
    Run(kFrame);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(View(), {10, 2});
}

TEST_F(CameraRig, AHandOverDuringABlendStartsFromWhereTheViewIs) {
    Run(kFrame);
    MakeVirtualCamera("ShopCam", 20, {10, 0});
    Run(0.25f);
    // Halfway to the shop, at about x = 5. The second blend must take this point as its start,
    // though no virtual camera stands there.
    const Vec2 midway = View();
    MakeVirtualCamera("NpcCam", 30, {-10, 0});
    Run(kFrame);
    EXPECT_NEAR(View().x, midway.x, 0.1f);  // neither back to the start nor on to the shop
    Run(0.5f);
    ExpectNear(View(), {-10, 0});
}

TEST_F(CameraRig, DuringABlendTheOutgoingCameraKeepsFollowing) {
    Run(kFrame);
    MakeVirtualCamera("NpcCam", 20, {10, 0});
    Run(kFrame);
    // Moved after the blend has begun. If the outgoing view were frozen at 0, the halfway point
    // would be 5.
    PlaceFigure({-10, 0});
    Run(0.25f - kFrame);
    ExpectNear(View(), {0, 0});  // halfway between the figure at -10 and the close-up at 10
}

TEST_F(CameraRig, ACameraBackFromStandbyStartsOnItsTarget) {
    follow->xDamping = 1;
    Run(kFrame);
    VirtualCamera* shop = MakeVirtualCamera("ShopCam", 20, {10, 0});
    Run(1);
    PlaceFigure({50, 0});
    shop->SetEnabled(false);
    // Exactly one blend long. Had the camera resumed its damping from the origin, it would still
    // be about 5 units short, a tenth of the way, after this half second.
    Run(0.5f);
    ExpectNear(View(), {50, 0});
}

TEST_F(CameraRig, WithNoLiveCameraTheViewStaysPut) {
    PlaceFigure({6, 1});
    Run(kFrame);
    follow->SetEnabled(false);
    PlaceFigure({-6, 0});
    Run(1);
    // With nothing live, the camera keeps its last position and the figure's move has no effect.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(View(), {6, 1});
}

TEST_F(CameraRig, ACameraWhoseTargetIsClearedHoldsWhereItWas) {
    PlaceFigure({6, 1});
    Run(kFrame);
    // The first name is the fixture's camera and the second is that camera's target. The camera
    // itself stays enabled and live.
    follow->follow.reset();
    PlaceFigure({-6, 0});
    Run(1);
    ExpectNear(View(), {6, 1});
}

TEST_F(CameraRig, OnlyABrainThatIgnoresTimeScaleFollowsWhilePaused) {
    for (bool ignore : {true, false}) {
        SetUp();
        brain->ignoreTimeScale = ignore;
        follow->xDamping = 0.5f;
        Run(kFrame);
        PlaceFigure({10, 0});
        // The scaled step is 0 and the unscaled one a full frame. One second is twice the damping
        // time, which leaves 0.0001 of the way, 0.001 units, well within the tolerance.
        for (int i = 0; i < 60; ++i) brain->UpdateBrain(0, kFrame);  // time scale 0
        if (ignore) EXPECT_NEAR(View().x, 10, 0.01f);
        else EXPECT_FLOAT_EQ(View().x, 0);
    }
}

TEST_F(CameraRig, TheFrameMovesTheCameraAfterTheLateUpdatesAtTimeScaleZero) {
    brain->ignoreTimeScale = true;
    follow->xDamping = 0.5f;
    // Makes the camera live on the figure before time stops, so the frames below show damped
    // following.
    FrameLoop::Step(kFrame);
    PlaceFigure({10, 0});
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) FrameLoop::Step(kFrame);
    EXPECT_NEAR(View().x, 10, 0.01f);
    // The time scale is shared by the process, so it is set back for whatever runs next.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
