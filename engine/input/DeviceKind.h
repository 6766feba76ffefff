#pragma once

namespace engine {

// The kind of device an input came from.
enum class DeviceKind { None, Keyboard, Mouse, Touchscreen, Gamepad };

}  // namespace engine
