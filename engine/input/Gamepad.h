#pragma once
#include <string>

#include "engine/input/ButtonSet.h"
#include "engine/input/GamepadFamily.h"
#include "engine/math/Vec2.h"

namespace engine {

// One connected game controller. Buttons use SDL's names ("a", "b", "x", "y", "start", "back",
// "leftshoulder", "dpup", …). Sticks also read as four directions ("leftstick/left", "rightstick/down",
// …) and triggers as buttons ("lefttrigger", "righttrigger"), all after the dead zone.
class Gamepad {
public:
    Gamepad(int id, GamepadFamily family, std::string name);

    int id() const { return id_; }
    GamepadFamily family() const { return family_; }
    const std::string& name() const { return name_; }

    void SetButton(const std::string& button, bool down);
    // Stick axes ("leftx", "lefty", "rightx", "righty") in -1..1 with y pointing down as SDL reports
    // it; triggers ("lefttrigger", "righttrigger") in 0..1.
    void SetAxis(const std::string& axis, float value);
    float RawAxis(const std::string& axis) const;

    // "leftstick" or "rightstick" with the dead zone applied, y pointing up.
    Vec2 Stick(const std::string& stick) const;
    const ButtonSet& controls() const { return controls_; }

    void BeginFrame() { controls_.BeginFrame(); }
    void ReleaseAll() { controls_.ReleaseAll(); }

    // Radial dead zone: below the inner radius the stick is at rest, beyond the outer it is full.
    static constexpr float kStickDeadZoneMin = 0.125f;
    static constexpr float kStickDeadZoneMax = 0.925f;
    static constexpr float kTriggerDeadZone = 0.05f;
    static Vec2 ApplyDeadZone(Vec2 raw);

private:
    void UpdateStick(const std::string& stick);

    int id_;
    GamepadFamily family_;
    std::string name_;
    ButtonSet controls_;
    float axes_[6] = {};
};

}  // namespace engine
