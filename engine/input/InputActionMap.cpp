/*
 * Ties a named group of actions to the frame: the map registers itself with Input when built,
 * passes each frame's update on to its actions, and unregisters when destroyed.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/Input.h"

namespace engine {

InputActionMap::InputActionMap(std::string name) : name_(std::move(name)) {
    // The listener captures this, so the map must stay at one address until its destructor removes
    // the listener.
    Input::AddFrameListener(this, [this] { Update(); });
}

InputActionMap::~InputActionMap() { Input::RemoveFrameListener(this); }

InputAction* InputActionMap::AddAction(const std::string& name, InputActionType type) {
    actions_.push_back(std::make_unique<InputAction>(name, type));
    return actions_.back().get();
}

InputAction* InputActionMap::FindAction(const std::string& name) const {
    for (const auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    for (const auto& a : actions_)
        if (a->enabled()) return true;
    return false;
}

void InputActionMap::Update() {
    for (auto& a : actions_) a->Update();
}

}  // namespace engine
