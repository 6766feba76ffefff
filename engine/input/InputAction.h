#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/DeviceKind.h"
#include "engine/input/GamepadFamily.h"
#include "engine/input/InputActionType.h"
#include "engine/input/InputBinding.h"
#include "engine/math/Vec2.h"

namespace engine {

// A named input with its bindings. Its state is updated once at the start of each frame (by its map),
// so every query in a frame gets the same answer. A disabled action reads as idle.
class InputAction {
public:
    using Listener = std::function<void(InputAction&)>;

    InputAction(std::string name, InputActionType type);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    void AddBinding(InputBinding binding) {
        bindings_.push_back(std::move(binding));
        readAt_ = 0;
    }

    bool enabled() const { return enabled_; }
    // Enabling takes the controls as they are: a key already held does not count as a new press.
    void Enable();
    void Disable();

    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    bool WasPerformedThisFrame() const { return performedThisFrame_; }
    template <class T>
    T ReadValue() const;

    // Which device drove the action last (kept after release).
    DeviceKind activeDevice() const { return activeDevice_; }
    GamepadFamily activeFamily() const { return activeFamily_; }

    // Called when the action is performed. Returns a handle for RemovePerformedListener.
    int AddPerformedListener(Listener listener);
    void RemovePerformedListener(int handle);

    // Reads the bindings for this frame; the map calls it after the devices' BeginFrame.
    void Update();

private:
    InputReading Strongest() const;
    void UpdateButton(const InputReading& r);
    void UpdateValue(const InputReading& r);
    void Perform();

    std::string name_;
    InputActionType type_;
    std::vector<InputBinding> bindings_;
    // InputChanges::count() when the bindings were last read (0: read them at the next update).
    unsigned long long readAt_ = 0;
    bool enabled_ = false;
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool performedThisFrame_ = false;
    Vec2 value_;
    DeviceKind activeDevice_ = DeviceKind::None;
    GamepadFamily activeFamily_ = GamepadFamily::Other;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

template <>
Vec2 InputAction::ReadValue<Vec2>() const;
template <>
float InputAction::ReadValue<float>() const;

}  // namespace engine
