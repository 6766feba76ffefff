#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ButtonSet.h"
#include "engine/input/DeviceKind.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Vec2.h"

namespace engine {

// The state of every input device, fed by the platform's event pump or an input script, read by action maps.
// Keys are named as SDL names its scancodes ("A", "Space", "Return", "Escape", "Left", "1"); positions are
// game pixels (1920x1080). Edges (pressed/released this frame) are computed by BeginFrame.
class Input {
public:
    using PointerHandler = std::function<void(int pointerId, Vec2 position)>;
    // The pointer id the mouse reports to the UI.
    static constexpr int kMousePointerId = -1;

    // Keyboard.
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);
    static const ButtonSet& keyboard();

    // Mouse: buttons "left", "right", "middle".
    static const ButtonSet& mouseButtons();
    static Vec2 mousePosition();

    static const Touchscreen& touchscreen();

    // Game controllers in the order they were connected. The current one is the one used last
    // (or connected last); nullptr when none is connected.
    static const std::vector<std::unique_ptr<Gamepad>>& gamepads();
    static Gamepad* CurrentGamepad();
    static Gamepad* FindGamepad(int id);

    // The kind of device that produced the latest press or movement.
    static DeviceKind lastDevice();

    // Feeding, from the platform's event pump and the input script.
    static void SetKey(const std::string& key, bool down);
    static void SetMouseButton(const std::string& button, bool down, Vec2 position);
    static void MoveMouse(Vec2 position);
    static void TouchDown(int id, Vec2 position);
    static void TouchMove(int id, Vec2 position);
    static void TouchUp(int id, Vec2 position);
    static Gamepad* ConnectGamepad(int id, GamepadFamily family, const std::string& name);
    // The pad's controls vanish with it: nothing it held reads as held afterwards.
    static void DisconnectGamepad(int id);
    static void SetGamepadButton(int id, const std::string& button, bool down);
    static void SetGamepadAxis(int id, const std::string& axis, float value);
    // Focus lost: keys held in another window must not stay down here.
    static void ReleaseKeyboard();

    // Pointer events (mouse left button and fingers) go to the UI's EventSystem; tests may divert them.
    static void SetPointerHandlers(PointerHandler down, PointerHandler move, PointerHandler up);
    static void ResetPointerHandlers();

    // Start of a frame, after the event pump: turns changes into edges, then updates the action maps.
    static void BeginFrame();
    // Called after the devices in BeginFrame, in registration order (action maps).
    static void AddFrameListener(const void* owner, std::function<void()> listener);
    static void RemoveFrameListener(const void* owner);

    // Forgets every device and every edge (tests). Frame listeners and pointer handlers stay.
    static void Reset();
};

}  // namespace engine
