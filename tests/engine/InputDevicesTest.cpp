/*
 * Tests the devices beneath the actions: touchscreen, mouse, pads and keyboard. Events go in
 * through Input's static functions and are read back from the devices, the current pad or the
 * pointer handlers. Most of this state changes at once; only the keyboard test needs BeginFrame,
 * because key edges belong to a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    // The handlers refer to locals of a test body that has already ended, so they are dropped
    // before anything else touches the input state.
    void TearDown() override {
        Input::ResetPointerHandlers();
        Input::Reset();
    }
};

TEST_F(InputDevicesTest, PrimaryTouchIsTheFirstFingerUntilItLifts) {
    Input::TouchDown(4, {100, 100});
    Input::TouchDown(9, {500, 500});
    // Moving the second finger must leave the primary position alone.
    Input::TouchMove(9, {600, 600});
    EXPECT_EQ(Input::touchscreen().primaryId(), 4);
    EXPECT_EQ(Input::touchscreen().primaryPosition(), Vec2(100, 100));
    // The lifting position is taken over as well, and finger 9 does not become the primary in its
    // place.
    Input::TouchUp(4, {120, 110});
    EXPECT_EQ(Input::touchscreen().primaryPosition(), Vec2(120, 110)) << "kept after lifting";
    EXPECT_TRUE(Input::touchscreen().press().held) << "finger 9 is still down";
    Input::TouchUp(9, {600, 600});
    EXPECT_FALSE(Input::touchscreen().press().held);
}

// Only the left button acts as a pointer. The right button adds no entry, and still holding it
// does not keep back the left button's up event.
TEST_F(InputDevicesTest, MouseLeftButtonAndFingersReachThePointerHandlersWithTheirIds) {
    std::vector<std::pair<char, int>> seen;
    Input::SetPointerHandlers(
        [&](int id, Vec2) {
            seen.push_back({'d', id});
        },
        [&](int id, Vec2) {
            seen.push_back({'m', id});
        },
        [&](int id, Vec2) {
            seen.push_back({'u', id});
        });
    Input::SetMouseButton("left", true, {10, 10});
    Input::SetMouseButton("right", true, {10, 10});
    Input::MoveMouse({20, 20});
    Input::SetMouseButton("left", false, {20, 20});
    Input::TouchDown(2, {1, 1});
    Input::TouchUp(2, {1, 1});
    std::vector<std::pair<char, int>> expected = {{'d', Input::kMousePointerId},
                                                  {'m', Input::kMousePointerId},
                                                  {'u', Input::kMousePointerId},
                                                  {'d', 2},
                                                  {'u', 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Input::mousePosition(), Vec2(20, 20));
}

TEST_F(InputDevicesTest, StickDirectionsPressPastHalfDeflectionAfterTheDeadZone) {
    // Built directly and not connected to Input, so the test covers the pad's own control logic
    // alone.
    Gamepad pad(1, GamepadFamily::Other, "pad");
    // With half deflection as the limit, -0.5 raw falls just short after the dead zone is taken
    // off, while -0.53 lies just past 0.525 and presses up.
    struct Case {
        float lefty;
        bool up;
        bool down;
    };
    // y is reported pointing down, as SDL does; 0.525 raw is exactly half after the dead zone.
    for (Case c :
         {Case{-1.0f, true, false}, Case{1.0f, false, true}, Case{-0.5f, false, false}, Case{-0.53f, true, false}}) {
        pad.SetAxis("lefty", c.lefty);
        EXPECT_EQ(pad.controls().Held("leftstick/up"), c.up) << c.lefty;
        EXPECT_EQ(pad.controls().Held("leftstick/down"), c.down) << c.lefty;
    }
}

// Connecting a pad makes it current, and so does pressing a button on another one. When the
// current pad goes, the choice falls back to the one still connected.
TEST_F(InputDevicesTest, CurrentPadFollowsTheOneUsedLast) {
    Input::ConnectGamepad(1, GamepadFamily::PlayStation, "ps");
    Input::ConnectGamepad(2, GamepadFamily::Xbox, "xbox");
    EXPECT_EQ(Input::CurrentGamepad()->id(), 2);
    Input::SetGamepadButton(1, "b", true);
    EXPECT_EQ(Input::CurrentGamepad()->id(), 1);
    Input::DisconnectGamepad(1);
    EXPECT_EQ(Input::CurrentGamepad()->id(), 2);
}

TEST_F(InputDevicesTest, LosingFocusReleasesHeldKeys) {
    Input::SetKey("A", true);
    // Lets the press reach a frame of its own, so that the next frame shows the release alone.
    Input::BeginFrame();
    Input::ReleaseKeyboard();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey("A"));
    EXPECT_TRUE(Input::GetKeyUp("A"));
}

}  // namespace
}  // namespace engine
