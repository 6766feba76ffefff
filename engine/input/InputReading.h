#pragma once
#include <algorithm>

#include "engine/input/DeviceKind.h"
#include "engine/input/GamepadFamily.h"
#include "engine/math/Vec2.h"

namespace engine {

// What one bound control (or composite) reads this frame, and which device it came from.
struct InputReading {
    bool held = false;
    bool pressedThisFrame = false;
    float value = 0;
    Vec2 vector;
    DeviceKind device = DeviceKind::None;
    GamepadFamily family = GamepadFamily::Other;
};

// Held beats a tap, a tap beats an idle control, then the larger deflection wins.
inline bool IsStronger(const InputReading& a, const InputReading& b) {
    if (a.held != b.held) return a.held;
    if (a.pressedThisFrame != b.pressedThisFrame) return a.pressedThisFrame;
    return std::max(a.value, a.vector.Length()) > std::max(b.value, b.vector.Length());
}

}  // namespace engine
