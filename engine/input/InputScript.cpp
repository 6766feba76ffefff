/*
 * Turns the words of one script line into input. Apply runs Check first and then branches on the
 * first word: key, touch and mouse lines call Input's static setters, while pad lines go to the
 * current Platform's virtual pad. Failures come back as error text, an empty string meaning
 * success; ReadFile throws instead. Nothing here waits for a line's time, since ParseTime only
 * hands the number back.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/InputControlPath.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VirtualPad.h"
#include "engine/resources/BoundedFile.h"

namespace engine {
namespace {

using Words = std::vector<std::string>;

// The whole word must be consumed: "1.5x" stops after 3 of 4 characters and is refused. `out` may
// already be overwritten when this returns false, so callers must not use it then.
bool ParseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        // "nan" and "inf" parse, but no stick or screen position takes them.
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// "1.5" stops at the point and is refused; a number too large for int throws inside stoi and also
// ends as false.
bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// The exact word count is tested before any indexing, so both missing and surplus words fail.
bool ParsePosition(const Words& w, size_t first, Vec2& out) {
    return w.size() == first + 2 && ParseFloat(w[first], out.x) && ParseFloat(w[first + 1], out.y);
}

// Key names may hold spaces ("Left Shift").
std::string KeyName(const Words& w) {
    // The name starts at the third word: key, down, Left, Shift gives "Left Shift". Callers must
    // have made sure that word exists, as CheckKey does.
    std::string name = w[2];
    for (size_t i = 3; i < w.size(); ++i) name += " " + w[i];
    return name;
}

std::string CheckKey(const Words& w) {
    if (w.size() < 3 || (w[1] != "down" && w[1] != "up")) return "expected: key down|up NAME";
    std::string name = KeyName(w);
    // A misspelt key would be pressed without anything reading it, and the script's test would pass or
    // fail for the wrong reason.
    if (name == "anyKey" || !InputControlPath::Validate("<Keyboard>/" + name).empty())
        return "unknown key \"" + name + "\" (SDL key names: A, Space, Left, Left Shift, F1, ...)";
    return "";
}

// Word counts are part of each match, so a known verb with too few or too many words falls through
// to the usage text at the end.
std::string Pad(const Words& w) {
    if (w.size() == 3 && w[1] == "connect") return Platform::Current().virtualPad().Connect(w[2]);
    if (w.size() == 2 && w[1] == "disconnect") return Platform::Current().virtualPad().Disconnect();
    float value = 0;
    if (w.size() == 4 && w[1] == "button") {
        if (w[3] != "0" && w[3] != "1") return "expected: pad button NAME 0|1";
        return Platform::Current().virtualPad().SetButton(w[2], w[3] == "1");
    }
    // An axis value that is no finite number ends in the usage text too; the axis name is left to
    // the virtual pad.
    if (w.size() == 4 && w[1] == "axis" && ParseFloat(w[3], value))
        return Platform::Current().virtualPad().SetAxis(w[2], value);
    return "expected: pad connect ps|xbox|other, pad disconnect, pad button NAME 0|1 or pad axis NAME VALUE";
}

std::string Touch(const Words& w) {
    int id = 0;
    Vec2 p;
    // Id and position are parsed before the verb is looked at, so a malformed line changes no
    // touch state.
    if (w.size() != 5 || !ParseInt(w[2], id) || !ParsePosition(w, 3, p)) return "expected: touch down|move|up ID X Y";
    if (w[1] == "down") Input::TouchDown(id, p);
    else if (w[1] == "move") Input::TouchMove(id, p);
    else if (w[1] == "up") Input::TouchUp(id, p);
    else return "expected: touch down|move|up ID X Y";
    return "";
}

std::string Mouse(const Words& w) {
    Vec2 p;
    if (w.size() == 4 && w[1] == "move" && ParsePosition(w, 2, p)) {
        Input::MoveMouse(p);
        return "";
    }
    // Only left and right can be scripted, and a press or release must carry its position.
    bool button = w.size() == 5 && (w[1] == "down" || w[1] == "up") && (w[2] == "left" || w[2] == "right");
    if (!button || !ParsePosition(w, 3, p)) return "expected: mouse move X Y or mouse down|up left|right X Y";
    Input::SetMouseButton(w[2], w[1] == "down", p);
    return "";
}

}  // namespace

std::string InputScript::ParseTime(const std::string& word, double& seconds) {
    try {
        size_t used = 0;
        // Any finite number passes, negative ones included.
        seconds = std::stod(word, &used);
        // A "nan" time compares false with every clock reading and would hold back every later line.
        if (used == word.size() && std::isfinite(seconds)) return "";
    } catch (const std::exception&) {
    }
    return "expected a time in seconds, got '" + word + "'";
}

std::string InputScript::ReadFile(const std::string& path) {
    std::string error;
    std::string text = BoundedFile::Read(path, error);
    if (!error.empty()) throw std::runtime_error(path + ": cannot read the input script: " + error);
    return text;
}

// Only key lines are examined past the first word; mistakes in pad, touch and mouse lines surface
// when Apply runs them.
std::string InputScript::Check(const std::vector<std::string>& words) {
    if (words.empty()) return "empty input line";
    const std::string& device = words[0];
    if (device == "key") return CheckKey(words);
    if (device == "pad" || device == "touch" || device == "mouse") return "";
    return "unknown input device \"" + device + "\" (key, pad, touch or mouse)";
}

std::string InputScript::Apply(const std::vector<std::string>& words) {
    // After this, words[0] exists and a key line has the third word that KeyName reads.
    if (std::string err = Check(words); !err.empty()) return err;
    const std::string& device = words[0];
    if (device == "key") {
        Input::SetKey(KeyName(words), words[1] == "down");
        return "";
    }
    if (device == "pad") return Pad(words);
    if (device == "touch") return Touch(words);
    // Mouse is the one device left that Check lets through, so a new device needs a branch here as
    // well as in Check.
    return Mouse(words);
}

}  // namespace engine
