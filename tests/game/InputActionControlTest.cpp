/*
 * Checks that the bindings loaded from the JSON description match the tables written here, and
 * that scripted key lines reach the actions built from it. Both sides are compared as plain text:
 * one helper renders a binding, the next joins an action's bindings, and a third walks a table
 * against a map. The behaviour tests construct a control, enable it, send keys, and call
 * BeginFrame before they ask an action anything. Input state lives behind static functions and
 * outlasts a test, so the fixture resets it before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/resources/SceneError.h"
#include "game/input/InputActionControl.h"

namespace {

using engine::InputAction;

// The path starts at the source asset folder, so the tests read the project's own description file
// and a changed binding there must be changed in the tables too.
const std::string kFile = std::string(HOMEWARD_SOURCE_ASSETS) + "/Settings/InputActions.json";

// A composite is written as its left and right parts in parentheses, for example "(<Keyboard>/A
// <Keyboard>/D)". No other part is read, so a composite with further parts would look the same as
// one without them.
std::string Describe(const engine::InputBinding& b) {
    if (!b.isComposite()) return b.path();
    return "(" + b.Part("left") + " " + b.Part("right") + ")";
}

// A type other than Button is written as "Value:". The bindings follow in the order the action
// holds them, so the comparison is sensitive to order. The action is dereferenced unchecked; the
// caller must rule out null first.
std::string Bindings(const InputAction* action) {
    std::string out = action->type() == engine::InputActionType::Button ? "Button:" : "Value:";
    for (const auto& b : action->bindings()) out += " " + Describe(b);
    return out;
}

// The bindings of the action table, one line per action.
const std::map<std::string, std::string> kGameplay = {
    {"Move",
     "Value: (<Keyboard>/A <Keyboard>/D) (<Gamepad>/leftstick/left <Gamepad>/leftstick/right) "
     "(<Keyboard>/Left <Keyboard>/Right)"},
    {"UmbrellaDirection", "Value: <Gamepad>/rightstick"},
    {"UmbrellaDown", "Button: <Keyboard>/S <Gamepad>/rightstick/down"},
    {"UmbrellaUp", "Button: <Keyboard>/W <Gamepad>/rightstick/up"},
    {"UmbrellaLeft", "Button: <Keyboard>/Q <Gamepad>/rightstick/left"},
    {"UmbrellaRight", "Button: <Keyboard>/E <Gamepad>/rightstick/right"},
    {"UmbrellaRotate", "Button: <Keyboard>/T <DualShockGamepad>/righttrigger <XInputController>/righttrigger"},
    {"Interactive", "Button: <Keyboard>/F <Gamepad>/a"},
    {"AnyKey",
     "Button: <Keyboard>/anyKey <Gamepad>/b <Gamepad>/y <Gamepad>/a <Gamepad>/x <Gamepad>/leftstick/left "
     "<Gamepad>/leftstick/right <Gamepad>/rightstick/down <Gamepad>/rightstick/left <Gamepad>/rightstick/right"},
    {"AnyKeyController",
     "Button: <Gamepad>/b <Gamepad>/y <Gamepad>/a <Gamepad>/x <Gamepad>/leftstick/left "
     "<Gamepad>/leftstick/right <Gamepad>/rightstick/down <Gamepad>/rightstick/left "
     "<Gamepad>/rightstick/right"},
    {"AnyKeyKeyboard",
     "Button: <Keyboard>/D <Keyboard>/A <Keyboard>/Left <Keyboard>/Right <Keyboard>/Escape "
     "<Keyboard>/F <Keyboard>/Q <Keyboard>/W <Keyboard>/E <Keyboard>/T"},
    {"Esc", "Button: <Keyboard>/Escape <DualShockGamepad>/start <XInputController>/start"},
    {"Level1", "Button: <Keyboard>/1"},
    {"Level2", "Button: <Keyboard>/2"},
    {"Level3", "Button: <Keyboard>/3"},
    {"UmbrellaRecoveryPoint", "Button: <Keyboard>/4"},
    {"Ending", "Button: <Keyboard>/5"},
    {"AnyPress", "Button: <Mouse>/press <Touchscreen>/press"},
    {"AnyPressPosition", "Value: <Mouse>/position <Touchscreen>/primaryTouch/position"},
};

// Uses the text format of the gameplay table. These entries hold plain paths without composites,
// so each word after "Button:" is one binding.
const std::map<std::string, std::string> kUI = {
    {"Up", "Button: <Keyboard>/W <Keyboard>/Up <Gamepad>/leftstick/up <Gamepad>/rightstick/up <Gamepad>/dpup"},
    {"Left",
     "Button: <Keyboard>/A <Keyboard>/Left <Gamepad>/leftstick/left <Gamepad>/rightstick/left <Gamepad>/dpleft"},
    {"Right",
     "Button: <Keyboard>/D <Keyboard>/Right <Gamepad>/leftstick/right <Gamepad>/rightstick/right "
     "<Gamepad>/dpright"},
    {"Down",
     "Button: <Keyboard>/S <Keyboard>/Down <Gamepad>/leftstick/down <Gamepad>/rightstick/down <Gamepad>/dpdown"},
    {"Confirm", "Button: <Keyboard>/Return <Keyboard>/F <Gamepad>/x"},
};

// Comparing the sizes as well as looking up each tabled name is what catches an action present in
// the map but absent from the table; the lookups alone would pass it by.
void ExpectMapMatches(const engine::InputActionMap& map, const std::map<std::string, std::string>& table) {
    EXPECT_EQ(map.actions().size(), table.size()) << map.name();
    for (const auto& [name, bindings] : table) {
        const InputAction* action = map.FindAction(name);
        // A missing action ends this helper, since the next line would dereference null. The
        // calling test still goes on to its next statement.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(Bindings(action), bindings) << name;
    }
}

class InputActionControlTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override { engine::Input::Reset(); }
    // Sends one script line split into its three words, such as key, down, F. A failed ASSERT
    // leaves only this helper, not the test that called it.
    static void Key(const std::string& upDown, const std::string& key) {
        ASSERT_EQ(engine::InputScript::Apply({"key", upDown, key}), "");
    }
};

TEST_F(InputActionControlTest, DescriptionFileHoldsExactlyTheTabledBindings) {
    InputActionControl control(kFile);
    // The count is fixed at two so that a third map in the file, which neither table would cover,
    // fails here.
    ASSERT_EQ(control.asset().maps().size(), 2u);
    ExpectMapMatches(*control.Gameplay().Get(), kGameplay);
    ExpectMapMatches(*control.UI().Get(), kUI);
}

TEST_F(InputActionControlTest, ScriptedKeyLinesReachTheGameplayMap) {
    InputActionControl control(kFile);
    control.Enable();
    // Both keys go down before a single BeginFrame, so both presses belong to the same frame. F is
    // bound to Interactive, AnyKeyKeyboard and the UI map's Confirm; D is the right part of a Move
    // composite and gives (1, 0).
    Key("down", "F");
    Key("down", "D");
    engine::Input::BeginFrame();
    EXPECT_TRUE(control.Gameplay().Interactive()->WasPerformedThisFrame());
    EXPECT_TRUE(control.Gameplay().AnyKeyKeyboard()->WasPerformedThisFrame());
    EXPECT_TRUE(control.UI().Confirm()->WasPressedThisFrame());
    EXPECT_EQ(control.Gameplay().Move()->ReadValue<engine::Vec2>(), engine::Vec2(1, 0));
    EXPECT_FALSE(control.Gameplay().AnyKeyController()->IsPressed());
    // F is still down in this second frame, but performing lasts for one frame, so Interactive no
    // longer reports it.
    engine::Input::BeginFrame();
    EXPECT_FALSE(control.Gameplay().Interactive()->WasPerformedThisFrame());
}

TEST_F(InputActionControlTest, DisabledMapIgnoresKeysWhileTheOtherStillAnswers) {
    InputActionControl control(kFile);
    control.Enable();
    // Disabling comes after Enable, which leaves only the UI map answering. W is bound in both
    // maps, to UmbrellaUp and to Up, so one key shows the difference.
    control.Gameplay().Disable();
    Key("down", "W");
    engine::Input::BeginFrame();
    EXPECT_FALSE(control.Gameplay().UmbrellaUp()->IsPressed());
    EXPECT_TRUE(control.UI().Up()->WasPressedThisFrame());
}

// Appends a word per callback, so the string shows which callbacks ran, in what order and how
// often.
struct Recorder : InputActionControl::IUIActions {
    std::string calls;
    void OnUp(InputAction&) override { calls += "Up "; }
    void OnLeft(InputAction&) override { calls += "Left "; }
    void OnRight(InputAction&) override { calls += "Right "; }
    void OnDown(InputAction&) override { calls += "Down "; }
    void OnConfirm(InputAction&) override { calls += "Confirm "; }
};

TEST_F(InputActionControlTest, CallbacksReachTheirActionAndCanBeRemoved) {
    InputActionControl control(kFile);
    control.Enable();
    Recorder recorder;
    control.UI().SetCallbacks(&recorder);
    Key("down", "Down");
    engine::Input::BeginFrame();
    // Return is bound to Confirm, so a recorder still attached would end with "Down Confirm ".
    // Detaching also matters for lifetime: the recorder is declared after the control and is
    // destroyed before it.
    control.UI().SetCallbacks(nullptr);
    Key("down", "Return");
    engine::Input::BeginFrame();
    EXPECT_EQ(recorder.calls, "Down ");
}

TEST_F(InputActionControlTest, DescriptionWithoutATabledActionFailsAtConstruction) {
    auto file = std::filesystem::temp_directory_path() / "homeward-input-missing.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the control opens it. Both maps are present but empty, which leaves the missing
    // actions as the thing to report.
    std::ofstream(file) << R"({"maps": [{"name": "Gameplay", "actions": []}, {"name": "UI", "actions": []}]})";
    try {
        InputActionControl control(file.string());
        FAIL() << "no error";
    } catch (const engine::SceneError& e) {
        // Only this part of the message is compared, so the text around it may change freely.
        EXPECT_NE(std::string(e.what()).find("missing action \"Move\""), std::string::npos) << e.what();
    }
    std::filesystem::remove(file);
}

}  // namespace
