/*
 * Stores a pad's raw axes and derives button-like controls from them in its ButtonSet. Setting a
 * stick axis recomputes that stick's four directions through the dead zone, while a trigger goes
 * straight in as one control.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/InputChanges.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The order is the index into axes_: two for the left stick, two for the right, then the triggers.
// SetAxis and Stick rely on it.
constexpr std::array<const char*, 6> kAxisNames = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

int AxisIndex(const std::string& axis) {
    for (size_t i = 0; i < kAxisNames.size(); ++i)
        if (axis == kAxisNames[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

Gamepad::Gamepad(int id, GamepadFamily family, std::string name) : id_(id), family_(family), name_(std::move(name)) {}

void Gamepad::SetButton(const std::string& button, bool down) { controls_.Set(button, down ? 1.0f : 0.0f); }

void Gamepad::SetAxis(const std::string& axis, float value) {
    InputChanges::Note();
    int index = AxisIndex(axis);
    if (index < 0) return;
    axes_[index] = value;
    if (index < 2) UpdateStick("leftstick");
    else if (index < 4) UpdateStick("rightstick");
    else controls_.Set(axis, value < kTriggerDeadZone ? 0.0f : value);
}

float Gamepad::RawAxis(const std::string& axis) const {
    int index = AxisIndex(axis);
    return index < 0 ? 0.0f : axes_[index];
}

// Rescales the length and keeps the direction, so movement starts from zero at the inner radius: a
// length of 0.525 gives 0.4 / 0.8 = 0.5. The early return also avoids dividing by a zero length.
Vec2 Gamepad::ApplyDeadZone(Vec2 raw) {
    float length = raw.Length();
    if (length < kStickDeadZoneMin) return {};
    float scaled = std::min(1.0f, (length - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin));
    return raw * (scaled / length);
}

Vec2 Gamepad::Stick(const std::string& stick) const {
    if (stick == "leftstick") return ApplyDeadZone({axes_[0], -axes_[1]});
    if (stick == "rightstick") return ApplyDeadZone({axes_[2], -axes_[3]});
    return {};
}

void Gamepad::UpdateStick(const std::string& stick) {
    Vec2 v = Stick(stick);
    // Both sides are set each time, so swinging from left to right also releases left.
    controls_.Set(stick + "/left", std::max(0.0f, -v.x));
    controls_.Set(stick + "/right", std::max(0.0f, v.x));
    controls_.Set(stick + "/up", std::max(0.0f, v.y));
    controls_.Set(stick + "/down", std::max(0.0f, -v.y));
}

}  // namespace engine
