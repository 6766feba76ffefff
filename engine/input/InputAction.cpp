#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputChanges.h"

namespace engine {

InputAction::InputAction(std::string name, InputActionType type) : name_(std::move(name)), type_(type) {}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    readAt_ = 0;
    InputReading r = Strongest();
    pressed_ = r.held;
    value_ = type_ == InputActionType::Value ? r.vector : Vec2{};
}

void InputAction::Disable() {
    enabled_ = false;
    readAt_ = 0;
    pressed_ = pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
    value_ = {};
}

template <>
Vec2 InputAction::ReadValue<Vec2>() const {
    return value_;
}

template <>
float InputAction::ReadValue<float>() const {
    return type_ == InputActionType::Button ? (pressed_ ? 1.0f : 0.0f) : value_.Length();
}

int InputAction::AddPerformedListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void InputAction::RemovePerformedListener(int handle) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [handle](const auto& l) { return l.first == handle; }),
        listeners_.end());
}

InputReading InputAction::Strongest() const {
    InputReading best;
    InputReading latest;  // from the device used last: positions of mouse and finger both always read
    const DeviceKind last = Input::lastDevice();
    for (const InputBinding& b : bindings_) {
        InputReading r = b.Read();
        if (r.device == DeviceKind::None) continue;
        if (best.device == DeviceKind::None || IsStronger(r, best)) best = r;
        if (r.device == last && r.vector.Length() > 0) latest = r;
    }
    if (type_ == InputActionType::Value && latest.device != DeviceKind::None) return latest;
    return best;
}

void InputAction::Update() {
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
    if (!enabled_) return;
    // Nothing a binding reads has changed since the last reading: it was no tap (a new frame clears
    // those edges, which counts as a change), and reading it again would press, release and perform
    // nothing.
    const unsigned long long now = InputChanges::count();
    if (now == readAt_) return;
    readAt_ = now;
    InputReading r = Strongest();
    if (type_ == InputActionType::Button) UpdateButton(r);
    else UpdateValue(r);
}

void InputAction::UpdateButton(const InputReading& r) {
    bool was = pressed_;
    // A tap that went down and up before this frame still presses (and releases) the action once.
    bool tapped = r.pressedThisFrame;
    pressed_ = r.held;
    pressedThisFrame_ = !was && (r.held || tapped);
    releasedThisFrame_ = (was && !r.held) || (!was && tapped && !r.held);
    if (pressedThisFrame_) {
        activeDevice_ = r.device;
        activeFamily_ = r.family;
        Perform();
    }
}

void InputAction::UpdateValue(const InputReading& r) {
    bool wasActive = value_.Length() > 0;
    bool changed = !(r.vector == value_);
    value_ = r.vector;
    pressed_ = value_.Length() > 0;
    pressedThisFrame_ = pressed_ && !wasActive;
    releasedThisFrame_ = !pressed_ && wasActive;
    if (changed && pressed_) {
        activeDevice_ = r.device;
        activeFamily_ = r.family;
        Perform();
    }
}

void InputAction::Perform() {
    performedThisFrame_ = true;
    auto copy = listeners_;
    for (auto& [handle, listener] : copy) listener(*this);
}

}  // namespace engine
