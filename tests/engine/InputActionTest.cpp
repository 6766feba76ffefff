/*
 * Checks how input actions turn raw key and pad state into presses, holds, releases and values.
 * Each fixture test writes device state through the static Input class or a Gamepad, calls
 * Input::BeginFrame so that the actions take it up, then queries them. Changes made between two
 * BeginFrame calls belong to the frame the second one begins, so the order of setters and
 * BeginFrame is what each test is about. Input is shared state and is therefore reset around each
 * fixture test. A parameterized suite feeds faulty descriptions to InputActionAsset::FromJson and
 * checks the error text.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/resources/SceneError.h"

namespace engine {
namespace {

// A small map exercising a button with two bindings, a composite and a stick.
const char* kDescription = R"({"maps": [{"name": "Test", "actions": [
    {"name": "Jump", "type": "Button", "bindings": [{"path": "<Keyboard>/Space"}, {"path": "<Gamepad>/a"}]},
    {"name": "Move", "type": "Value", "bindings": [
        {"composite": "2DVector", "parts": {"up": "", "down": "", "left": "<Keyboard>/A", "right": "<Keyboard>/D"}},
        {"composite": "2DVector", "parts": {"left": "<Gamepad>/leftstick/left", "right": "<Gamepad>/leftstick/right"}}]},
    {"name": "Rotate", "type": "Button", "bindings": [{"path": "<DualShockGamepad>/righttrigger"}]}
]}]})";

class InputActionTest : public ::testing::Test {
protected:
    // The devices are cleared before the map is enabled, and one frame is begun with nothing held,
    // so the first key a test sets is a change from released.
    void SetUp() override {
        Input::Reset();
        asset = InputActionAsset::FromJson(nlohmann::json::parse(kDescription), "test.json");
        map = asset->FindActionMap("Test");
        map->Enable();
        jump = map->FindAction("Jump");
        move = map->FindAction("Move");
        Input::BeginFrame();
    }
    // Runs while the asset is still alive, since the fixture's members are destroyed after
    // TearDown.
    void TearDown() override { Input::Reset(); }

    // Must be kept for the whole test: the three pointers below are looked up in it and are not
    // freed here.
    std::unique_ptr<InputActionAsset> asset;
    InputActionMap* map = nullptr;
    InputAction* jump = nullptr;
    InputAction* move = nullptr;
};

// The key is set once and left alone, so the second frame tells the one-frame press flag apart
// from the lasting hold.
TEST_F(InputActionTest, PressIsSeenInItsFrameOnlyAndHoldLasts) {
    Input::SetKey("Space", true);
    Input::BeginFrame();
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_TRUE(jump->WasPerformedThisFrame());
    EXPECT_TRUE(jump->IsPressed());
    Input::BeginFrame();
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_TRUE(jump->IsPressed());
    Input::SetKey("Space", false);
    Input::BeginFrame();
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    EXPECT_FALSE(jump->IsPressed());
}

// Bindings keep where their key sits; fresh devices must not be read through the old ones.
TEST_F(InputActionTest, AKeyHeldBeforeTheDevicesWereResetIsLetGo) {
    Input::SetKey("Space", true);
    Input::BeginFrame();
    EXPECT_TRUE(jump->IsPressed());
    // The action stays enabled across the reset and gets no key-up; it has to notice by itself
    // that the key it was reading is gone.
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(jump->IsPressed());
    // A new press shows that the binding finds the key on the fresh keyboard, not merely that it
    // stopped reading the old one.
    Input::SetKey("Space", true);
    Input::BeginFrame();
    EXPECT_TRUE(jump->WasPressedThisFrame());
}

// Both changes fall between two frames, so the final state equals the initial one. Comparing held
// states from frame to frame would miss the tap; the press and release edges have to be remembered
// until BeginFrame.
TEST_F(InputActionTest, TapBetweenTwoFramesStillPressesOnce) {
    int performed = 0;
    jump->AddPerformedListener([&](InputAction&) { ++performed; });
    Input::SetKey("Space", true);
    Input::SetKey("Space", false);
    Input::BeginFrame();
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_EQ(performed, 1);
}

// Jump has a key and a pad button. The action counts as held while either is down, so its edges
// come from the combined state and not from each binding.
TEST_F(InputActionTest, SecondBindingWhileFirstIsHeldDoesNotPressAgain) {
    Input::ConnectGamepad(7, GamepadFamily::Xbox, "pad");
    Input::SetKey("Space", true);
    Input::BeginFrame();
    Input::SetGamepadButton(7, "a", true);
    Input::BeginFrame();
    EXPECT_FALSE(jump->WasPressedThisFrame());
    Input::SetKey("Space", false);
    Input::BeginFrame();
    EXPECT_TRUE(jump->IsPressed()) << "the pad still holds it";
    EXPECT_FALSE(jump->WasReleasedThisFrame());
}

TEST_F(InputActionTest, ActionRemembersWhichDeviceAndFamilyPressedIt) {
    Input::ConnectGamepad(3, GamepadFamily::PlayStation, "pad");
    Input::SetGamepadButton(3, "a", true);
    Input::BeginFrame();
    EXPECT_EQ(jump->activeDevice(), DeviceKind::Gamepad);
    EXPECT_EQ(jump->activeFamily(), GamepadFamily::PlayStation);
    // The pad is let go and a frame passes before the key goes down. With the button still held,
    // the key would not count as a new press, and the active device is expected to follow the
    // press.
    Input::SetGamepadButton(3, "a", false);
    Input::BeginFrame();
    Input::SetKey("Space", true);
    Input::BeginFrame();
    EXPECT_EQ(jump->activeDevice(), DeviceKind::Keyboard);
}

TEST_F(InputActionTest, DisabledActionReadsIdleAndEnablingDoesNotPressAHeldKey) {
    // No frame is begun between setting the keys and disabling, so the enabled actions never saw
    // these presses.
    Input::SetKey("Space", true);
    Input::SetKey("D", true);
    move->Disable();
    jump->Disable();
    Input::BeginFrame();
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2{});
    jump->Enable();
    move->Enable();
    Input::BeginFrame();
    EXPECT_TRUE(jump->IsPressed());
    // A key that was already down when the action was enabled counts as held but gives no press
    // edge, so enabling a map cannot set off its actions.
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(1, 0));
}

// Left and right add up: A gives -1 and D gives +1, so x is 0 while both are down.
TEST_F(InputActionTest, CompositeKeysCancelAndStickGivesItsDeflectionPastTheDeadZone) {
    Input::SetKey("A", true);
    Input::SetKey("D", true);
    Input::BeginFrame();
    EXPECT_EQ(move->ReadValue<Vec2>().x, 0.0f);
    // Both keys are released first so that the stick alone decides the value from here on.
    Input::SetKey("A", false);
    Input::SetKey("D", false);
    Input::ConnectGamepad(1, GamepadFamily::Other, "pad");
    Input::SetGamepadAxis(1, "leftx", 0.1f);
    Input::BeginFrame();
    EXPECT_EQ(move->ReadValue<Vec2>().x, 0.0f) << "inside the dead zone";
    Input::SetGamepadAxis(1, "leftx", -1.0f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(move->ReadValue<Vec2>().x, -1.0f);
    // The deflection is rescaled past the dead zone, not passed through: 0.525 raw reads as 0.5,
    // while full deflection still reads as 1.
    Input::SetGamepadAxis(1, "leftx", 0.525f);
    Input::BeginFrame();
    EXPECT_NEAR(move->ReadValue<Vec2>().x, 0.5f, 1e-5f);
}

// Actions read their bindings again only after something changed; a pad moved directly, a frame
// that turns a press over, and a later unchanged frame must all read as before.
TEST_F(InputActionTest, APadMovedDirectlyAndQuietFramesReadAsEver) {
    Gamepad* pad = Input::ConnectGamepad(1, GamepadFamily::Other, "pad");
    Input::BeginFrame();
    // Goes to the pad itself and not through Input::SetGamepadAxis, so the next frame has to
    // detect the change from the pad's own state.
    pad->SetAxis("leftx", 1.0f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(move->ReadValue<Vec2>().x, 1.0f);
    EXPECT_TRUE(move->WasPressedThisFrame());
    // Nothing changed since the last frame. The value must stay at 1, yet the press flag must be
    // cleared, so a quiet frame cannot simply be skipped.
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(move->ReadValue<Vec2>().x, 1.0f);
    EXPECT_FALSE(move->WasPressedThisFrame());
    pad->SetButton("a", true);
    pad->SetButton("a", false);
    Input::BeginFrame();
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    // The tap set both edges in the previous frame; this unchanged frame has to clear both.
    Input::BeginFrame();
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_FALSE(jump->WasReleasedThisFrame());
    // Back at the centre, the stick lets the Value action go, so such actions have press and
    // release edges just as buttons do.
    pad->SetAxis("leftx", 0.0f);
    Input::BeginFrame();
    EXPECT_TRUE(move->WasReleasedThisFrame());
}

// The Rotate binding names a DualShock layout. A fully pulled trigger on an Xbox pad leaves it
// idle, while 0.6 on a PlayStation pad is enough to press it, even with the other pad still
// connected.
TEST_F(InputActionTest, FamilyBindingIgnoresPadsOfOtherFamilies) {
    InputAction* rotate = map->FindAction("Rotate");
    Input::ConnectGamepad(1, GamepadFamily::Xbox, "xbox");
    Input::SetGamepadAxis(1, "righttrigger", 1.0f);
    Input::BeginFrame();
    EXPECT_FALSE(rotate->IsPressed());
    Input::ConnectGamepad(2, GamepadFamily::PlayStation, "ps");
    Input::SetGamepadAxis(2, "righttrigger", 0.6f);
    Input::BeginFrame();
    EXPECT_TRUE(rotate->WasPressedThisFrame());
}

TEST_F(InputActionTest, UnpluggedPadLeavesNothingHeld) {
    Input::ConnectGamepad(5, GamepadFamily::Xbox, "pad");
    Input::SetGamepadButton(5, "a", true);
    Input::SetGamepadAxis(5, "leftx", 1.0f);
    Input::BeginFrame();
    // Fatal on purpose: the release checks below mean nothing unless the button was held first.
    ASSERT_TRUE(jump->IsPressed());
    // No button-up or axis reset is sent before the pad goes, so the release edge and the zero
    // value must come from the disconnection itself.
    Input::DisconnectGamepad(5);
    Input::BeginFrame();
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2{});
    EXPECT_EQ(Input::CurrentGamepad(), nullptr);
}

struct BadFile {
    const char* json;
    const char* expected;  // a part of the error text
};

class InputActionFileErrorTest : public ::testing::TestWithParam<BadFile> {};

// The text is searched for the file name and for the expected part separately, so a case need not
// spell out the whole message.
TEST_P(InputActionFileErrorTest, NamesFilePlaceAndProblem) {
    try {
        // The texts are valid JSON, so parse succeeds and the error has to come from FromJson.
        InputActionAsset::FromJson(nlohmann::json::parse(GetParam().json), "bad.json");
        FAIL() << "no error";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// Places are written as zero-based indexes with the action's name added: the misspelt key in the
// first binding of the first action "A" is reported at maps[0].actions[0] "A".bindings[0].path.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputActionFileErrorTest,
    ::testing::Values(
        BadFile{R"({})", "missing \"maps\""},
        BadFile{
            R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "bindings": [{"path": "<Keyboard>/Spcae"}]}]}]})",
            "maps[0].actions[0] \"A\".bindings[0].path: unknown control \"Spcae\""},
        BadFile{R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Trigger", "bindings": []}]}]})",
                "unknown action type \"Trigger\""},
        BadFile{
            R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Value", "bindings": [{"composite": "2DVector", "parts": {"sideways": "<Keyboard>/A"}}]}]}]})",
            "unknown part \"sideways\""},
        BadFile{
            R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "bindings": [{"path": "<Joystick>/a"}]}]}]})",
            "unknown device layout \"Joystick\""},
        BadFile{
            R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "bindings": []}, {"name": "A", "type": "Button", "bindings": []}]}]})",
            "duplicate action \"A\""}));

}  // namespace
}  // namespace engine
