/*
 * Drives input by script lines and checks what reaches the devices. A line is split into words and
 * handed to InputScript::Apply, which returns an empty string or a reason for refusal; pad lines
 * then travel through SDL's event queue, so pending events must be dispatched before a frame is
 * begun. The file tests at the end use InputScriptPlayer, which reads timed lines and throws an
 * error naming file and line. The platform and Input are shared, so the fixture installs and
 * clears them around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/backend/SdlInput.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/VirtualPad.h"
#include "engine/runner/InputScriptPlayer.h"

namespace engine {
namespace {

// Runs of blanks collapse, so "Left  Shiftt" becomes two words and its double space cannot be seen
// afterwards.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Scripted pads go through SDL's virtual controllers and its ordinary event queue.
class InputScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        backend::SdlPlatform::Install();
    }
    // The pad is unplugged while the platform is still installed, because Run needs it to deliver
    // the event. The platform is removed last.
    void TearDown() override {
        if (Platform::Current().virtualPad().connected()) Run("pad disconnect");
        Input::Reset();
        Platform::Install(nullptr);
    }
    // Applies one line and carries it through to a new frame. The ASSERT leaves only this helper,
    // so after a refused line the calling test goes on.
    void Run(const std::string& line) {
        ASSERT_EQ(InputScript::Apply(Words(line)), "") << line;
        backend::SdlInput::DispatchPending();
        Input::BeginFrame();
    }
};

struct PadCase {
    const char* kind;
    GamepadFamily family;
};

// Adds a parameter to the plain fixture, so these tests share its SetUp, TearDown and Run.
class InputScriptPadTest : public InputScriptTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(InputScriptPadTest, ScriptedPadReportsTheFamilySdlDetects) {
    Run(std::string("pad connect ") + GetParam().kind);
    // Fatal because the next line dereferences the pad.
    ASSERT_NE(Input::CurrentGamepad(), nullptr);
    EXPECT_EQ(Input::CurrentGamepad()->family(), GetParam().family) << Input::CurrentGamepad()->name();
}

INSTANTIATE_TEST_SUITE_P(Kinds, InputScriptPadTest,
                         ::testing::Values(PadCase{"ps", GamepadFamily::PlayStation},
                                           PadCase{"xbox", GamepadFamily::Xbox},
                                           PadCase{"other", GamepadFamily::Other}));

class InputScriptMappingTest : public InputScriptTest, public ::testing::WithParamInterface<const char*> {};

// SDL maps the two real pads differently (the Xbox 360 pad has a mapping of its own, with a hat for
// the d-pad); each controller button must still arrive as itself.
TEST_P(InputScriptMappingTest, PadButtonsAxesAndTriggersArriveThroughSdl) {
    Run(std::string("pad connect ") + GetParam());
    Run("pad button start 1");
    Run("pad button dpleft 1");
    // Stick y points down, so -1 has to arrive as leftstick/up.
    Run("pad axis lefty -1");
    Run("pad axis righttrigger 1");
    Gamepad* pad = Input::CurrentGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->controls().Held("start"));
    EXPECT_TRUE(pad->controls().Held("dpleft"));
    // A button that was not pressed is checked too, so a mapping that mixes up neighbouring
    // buttons does not pass.
    EXPECT_FALSE(pad->controls().Held("back"));
    EXPECT_TRUE(pad->controls().Held("leftstick/up"));
    EXPECT_TRUE(pad->controls().Held("righttrigger"));
    EXPECT_FALSE(pad->controls().Held("lefttrigger")) << "a fresh virtual trigger rests released";
}

INSTANTIATE_TEST_SUITE_P(Kinds, InputScriptMappingTest, ::testing::Values("ps", "xbox", "other"));

TEST_F(InputScriptTest, UnpluggingTheScriptedPadLeavesNothingHeld) {
    Run("pad connect ps");
    Run("pad button a 1");
    ASSERT_TRUE(Input::CurrentGamepad()->controls().Held("a"));
    // The button is still down at this point; no release line is sent before the pad goes.
    Run("pad disconnect");
    EXPECT_TRUE(Input::gamepads().empty());
    Run("pad connect ps");
    ASSERT_NE(Input::CurrentGamepad(), nullptr);
    EXPECT_FALSE(Input::CurrentGamepad()->controls().Held("a")) << "a pad plugged in again starts released";
}

TEST_F(InputScriptTest, KeyMouseAndTouchLinesDriveTheDevices) {
    // The key name reaches Apply as two words and has to be put together again.
    Run("key down Left Shift");
    Run("mouse down left 30 40");
    Run("touch down 3 100 200");
    EXPECT_TRUE(Input::GetKey("Left Shift"));
    EXPECT_TRUE(Input::mouseButtons().Held("left"));
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 40));
    EXPECT_EQ(Input::touchscreen().primaryPosition(), Vec2(100, 200));
}

// Apply is called directly, since Run insists on success. Some lines are well formed but still
// wrong: "pad button a 1" has no pad to act on, and "key down d" fails because key names are
// case-sensitive. Numbers that are not finite are refused as well.
TEST_F(InputScriptTest, MalformedLinesAreRefusedWithAReason) {
    for (const char* line :
         {"key press A", "pad connect gamecube", "pad button a 2", "pad axis leftx much", "touch down x 1 2",
          "mouse down middle 1 2", "joystick a", "pad button a 1", "key down Dee", "key down d", "key down anyKey",
          "key up Left  Shiftt", "pad axis leftx nan", "mouse move inf 2", "touch down 0 nan 1"}) {
        EXPECT_NE(InputScript::Apply(Words(line)), "") << line;
    }
}

// A bad line names the script and its line, whether its time or its action is wrong; a time that
// compares false with every clock reading would otherwise hold back every later line. A misspelt key
// or device fails as the script loads, not only once a long run reaches its line.
TEST_F(InputScriptTest, AScriptFileNamesTheLineOfABadTimeOrKey) {
    const std::string path = ::testing::TempDir() + "homeward-input-script.txt";
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case& c : {Case{"0 key down D\nnan key down A\n", ":2: expected a time in seconds, got 'nan'"},
                          Case{"# warm up\n\ninf key down A\n", ":3: expected a time in seconds, got 'inf'"},
                          Case{"0 key down Dee\n", ":1: unknown key \"Dee\""},
                          Case{"0 key down D\n600 key up Left  Shiftt\n", ":2: unknown key \"Left Shiftt\""},
                          Case{"0 key down D\n# later\n600 joystick a\n", ":3: unknown input device \"joystick\""}}) {
        // The temporary stream is destroyed at the end of this statement, so the text is in the
        // file before Load opens it.
        std::ofstream(path) << c.script;
        try {
            InputScriptPlayer player;
            player.Load(path);
            // Lines due at 600 are far beyond this point, so their errors can only come from
            // checking the script ahead of time.
            player.Advance(1);
            ADD_FAILURE() << c.script;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix and allows further text after it.
            EXPECT_EQ(std::string(e.what()).rfind(path + c.message, 0), 0u) << e.what();
        }
    }
    std::remove(path.c_str());
}

// The device never reports an end of file, so without a limit on the bytes read, Load would not
// return.
TEST_F(InputScriptTest, ADeviceGivenAsAScriptIsReadOnlyUpToTheLimit) {
    if (!std::ifstream("/dev/zero")) GTEST_SKIP() << "needs /dev/zero";
    InputScriptPlayer player;
    try {
        player.Load("/dev/zero");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "/dev/zero: cannot read the input script: larger than 64 MB: is it a device or a pipe?");
    }
}

}  // namespace
}  // namespace engine
