#pragma once
#include <string>

#include "engine/input/ButtonSet.h"
#include "engine/input/InputReading.h"

namespace engine {

// A control named the way the action description writes it: "<Layout>/control".
// Layouts: Keyboard (SDL key names, "anyKey"), Mouse ("press", "left", "right", "middle", "position"),
// Touchscreen ("press", "primaryTouch/position"), Gamepad (any pad), DualShockGamepad (PlayStation pads
// only), XInputController (Xbox pads only). Gamepad controls are the Gamepad class's names, plus
// "leftstick" and "rightstick" read as vectors.
class InputControlPath {
public:
    // Returns an error text, empty when the path is valid.
    static std::string Validate(const std::string& path);
    explicit InputControlPath(const std::string& path);

    const std::string& path() const { return path_; }
    // The strongest reading among matching devices.
    InputReading Read() const;

private:
    InputReading ReadKeyboard() const;
    InputReading ReadMouse() const;
    InputReading ReadTouchscreen() const;
    InputReading ReadGamepads() const;

    // Read every frame by every binding: the layout is told apart once, not compared as text.
    enum class Layout { Unknown, Keyboard, Mouse, Touchscreen, Gamepad, DualShockGamepad, XInputController };

    std::string path_;
    Layout layout_ = Layout::Unknown;
    std::string control_;
    std::string button_;                // the key or mouse button read ("press" reads the left button)
    bool anyKey_ = false;               // "anyKey"
    bool position_ = false;             // the mouse's or the first finger's position, not a button
    mutable ButtonSet::Lookup lookup_;  // of the keyboard or the mouse buttons, whichever the layout reads
};

}  // namespace engine
