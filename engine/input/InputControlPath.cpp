/*
 * Checks control paths and reads the controls they name from Input's device state. Validate tests
 * a path against the name tables below and describes the problem. The constructor splits the path
 * once into a layout and a few flags, so that Read only has to switch on the layout each time.
 * Each device's reader then returns a reading tagged with its device, which actions use to compare
 * bindings. The constructor accepts bad paths silently, so text from outside should go through
 * Validate first.
 */
#include "engine/input/InputControlPath.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Built once, on the first call, and then shared. Names are case-sensitive: letters are listed in
// upper case, so "<Keyboard>/a" is rejected.
const std::set<std::string>& KeyNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n = {"anyKey",      "Return",     "Escape",     "Backspace",   "Tab",      "Space",
                                   "-",           "=",          "[",          "]",           "\\",       ";",
                                   "'",           "`",          ",",          ".",           "/",        "CapsLock",
                                   "PrintScreen", "ScrollLock", "Pause",      "Insert",      "Home",     "PageUp",
                                   "Delete",      "End",        "PageDown",   "Right",       "Left",     "Down",
                                   "Up",          "Left Ctrl",  "Left Shift", "Left Alt",    "Left GUI", "Right Ctrl",
                                   "Right Shift", "Right Alt",  "Right GUI",  "Keypad Enter"};
        for (char c = 'A'; c <= 'Z'; ++c) n.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) n.insert(std::string(1, c));
        for (int i = 1; i <= 12; ++i) n.insert(std::string("F").append(std::to_string(i)));
        return n;
    }();
    return names;
}

const std::set<std::string>& GamepadControls() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n = {"a",
                                   "b",
                                   "x",
                                   "y",
                                   "back",
                                   "guide",
                                   "start",
                                   "leftstick",
                                   "rightstick",
                                   "leftshoulder",
                                   "rightshoulder",
                                   "dpup",
                                   "dpdown",
                                   "dpleft",
                                   "dpright",
                                   "misc1",
                                   "paddle1",
                                   "paddle2",
                                   "paddle3",
                                   "paddle4",
                                   "touchpad",
                                   "lefttrigger",
                                   "righttrigger"};
        // Adds the eight stick directions, such as "leftstick/up", next to the plain "leftstick"
        // and "rightstick".
        for (const char* stick : {"leftstick", "rightstick"})
            for (const char* dir : {"/left", "/right", "/up", "/down"}) n.insert(std::string(stick) + dir);
        return n;
    }();
    return names;
}

const std::set<std::string> kMouseControls = {"press", "left", "right", "middle", "position"};
const std::set<std::string> kTouchControls = {"press", "primaryTouch/position"};

// These layouts share one table of controls; they differ only in which pads ReadGamepads accepts.
bool IsGamepadLayout(const std::string& layout) {
    return layout == "Gamepad" || layout == "DualShockGamepad" || layout == "XInputController";
}

// Cuts at the first ">/", so the control may itself contain a slash. For "<Mouse>/left" the cut is
// at index 6, giving "Mouse" and "left". An empty layout, as in "<>/x", still splits and is left
// for Validate to refuse; an empty control fails here.
bool Split(const std::string& path, std::string& layout, std::string& control) {
    if (path.size() < 4 || path[0] != '<') return false;
    size_t close = path.find(">/");
    if (close == std::string::npos) return false;
    layout = path.substr(1, close - 1);
    control = path.substr(close + 2);
    return !control.empty();
}

InputReading ReadButton(const ButtonSet& set, const std::string& name, DeviceKind device) {
    InputReading r = set.Read(name);
    r.device = device;
    return r;
}

}  // namespace

// An empty result means the path is valid; otherwise the text is the problem to show.
std::string InputControlPath::Validate(const std::string& path) {
    std::string layout, control;
    if (!Split(path, layout, control)) return "control path \"" + path + "\" is not of the form <Layout>/control";
    bool known = false;
    if (layout == "Keyboard") known = KeyNames().count(control) > 0;
    else if (layout == "Mouse") known = kMouseControls.count(control) > 0;
    else if (layout == "Touchscreen") known = kTouchControls.count(control) > 0;
    else if (IsGamepadLayout(layout)) known = GamepadControls().count(control) > 0;
    else return "unknown device layout \"" + layout + "\" in \"" + path + "\"";
    return known ? "" : "unknown control \"" + control + "\" of " + layout;
}

InputControlPath::InputControlPath(const std::string& path) : path_(path) {
    std::string layout;
    // The result is ignored: a path that does not split matches none of the layouts below, and
    // layout_ keeps its initial value.
    Split(path, layout, control_);
    if (layout == "Keyboard") layout_ = Layout::Keyboard;
    else if (layout == "Mouse") layout_ = Layout::Mouse;
    else if (layout == "Touchscreen") layout_ = Layout::Touchscreen;
    else if (layout == "Gamepad") layout_ = Layout::Gamepad;
    else if (layout == "DualShockGamepad") layout_ = Layout::DualShockGamepad;
    else if (layout == "XInputController") layout_ = Layout::XInputController;
    anyKey_ = layout_ == Layout::Keyboard && control_ == "anyKey";
    // For the touchscreen every control but "press" counts as a position, which fits the two names
    // in kTouchControls. A new touch control would need its own case here.
    position_ =
        (layout_ == Layout::Mouse && control_ == "position") || (layout_ == Layout::Touchscreen && control_ != "press");
    // The mouse's "press" is another name for its left button. For other controls the name is used
    // as it stands.
    button_ = layout_ == Layout::Mouse && control_ == "press" ? "left" : control_;
}

InputReading InputControlPath::Read() const {
    switch (layout_) {
        case Layout::Keyboard: return ReadKeyboard();
        case Layout::Mouse: return ReadMouse();
        case Layout::Touchscreen: return ReadTouchscreen();
        case Layout::Gamepad:
        case Layout::DualShockGamepad:
        case Layout::XInputController: return ReadGamepads();
        case Layout::Unknown: break;
    }
    return {};
}

InputReading InputControlPath::ReadKeyboard() const {
    const ButtonSet& keys = Input::keyboard();
    if (!anyKey_) {
        InputReading r = keys.Read(button_, lookup_);
        r.device = DeviceKind::Keyboard;
        return r;
    }
    // The whole keyboard acts as one button. If B goes down while A is held, held simply stays
    // true, so a button action that is already pressed is not pressed again.
    InputReading r;
    r.held = keys.AnyHeld();
    r.pressedThisFrame = keys.AnyPressedThisFrame();
    r.value = r.held ? 1.0f : 0.0f;
    r.device = DeviceKind::Keyboard;
    return r;
}

InputReading InputControlPath::ReadMouse() const {
    // The position carries the mouse as its device even when the mouse is idle, so this binding
    // competes in InputAction::Strongest at each reading.
    if (position_) {
        InputReading r;
        r.vector = Input::mousePosition();
        r.device = DeviceKind::Mouse;
        return r;
    }
    InputReading r = Input::mouseButtons().Read(button_, lookup_);
    r.device = DeviceKind::Mouse;
    return r;
}

InputReading InputControlPath::ReadTouchscreen() const {
    const Touchscreen& screen = Input::touchscreen();
    InputReading r;
    r.device = DeviceKind::Touchscreen;
    // A press reads as a button with value 1 or 0; a position fills only the vector and leaves the
    // button fields at their defaults.
    if (!position_) {
        r.held = screen.press().held;
        r.pressedThisFrame = screen.press().pressedThisFrame;
        r.value = r.held ? 1.0f : 0.0f;
    } else {
        r.vector = screen.primaryPosition();
    }
    return r;
}

// Reads the control on each connected pad that fits the layout and keeps the strongest reading, so
// any fitting pad can drive the action, not just the current one. With no fitting pad the result
// is a default reading.
InputReading InputControlPath::ReadGamepads() const {
    InputReading best;
    for (const auto& pad : Input::gamepads()) {
        // The two specific layouts skip pads of other families, while "Gamepad" takes them all.
        // With a PlayStation and an Xbox pad connected, "<XInputController>/a" reads only the
        // second.
        if (layout_ == Layout::DualShockGamepad && pad->family() != GamepadFamily::PlayStation) continue;
        if (layout_ == Layout::XInputController && pad->family() != GamepadFamily::Xbox) continue;
        InputReading r = ReadButton(pad->controls(), control_, DeviceKind::Gamepad);
        // The button reading and the stick vector are both asked for by the same control name, and
        // both are set before IsStronger compares the pads.
        r.vector = pad->Stick(control_);
        r.family = pad->family();
        // The first fitting pad is taken even at rest; later ones replace it only when stronger.
        if (best.device == DeviceKind::None || IsStronger(r, best)) best = r;
    }
    return best;
}

}  // namespace engine
