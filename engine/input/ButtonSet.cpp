#include "engine/input/ButtonSet.h"

namespace engine {

void ButtonSet::Set(const std::string& name, float value, float pressPoint) {
    Control& c = controls_[name];
    c.value = value;
    c.state.Set(value >= pressPoint);
}

void ButtonSet::BeginFrame() {
    for (auto& [name, c] : controls_) c.state.BeginFrame();
}

void ButtonSet::ReleaseAll() {
    for (auto& [name, c] : controls_) {
        c.value = 0;
        c.state.Set(false);
    }
}

const ButtonState* ButtonSet::Find(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : &it->second.state;
}

InputReading ButtonSet::Read(const std::string& name) const {
    InputReading r;
    auto it = controls_.find(name);
    if (it == controls_.end()) return r;
    r.held = it->second.state.held;
    r.pressedThisFrame = it->second.state.pressedThisFrame;
    r.value = it->second.value;
    return r;
}

bool ButtonSet::Held(const std::string& name) const {
    const ButtonState* s = Find(name);
    return s && s->held;
}

bool ButtonSet::PressedThisFrame(const std::string& name) const {
    const ButtonState* s = Find(name);
    return s && s->pressedThisFrame;
}

bool ButtonSet::ReleasedThisFrame(const std::string& name) const {
    const ButtonState* s = Find(name);
    return s && s->releasedThisFrame;
}

float ButtonSet::Value(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? 0.0f : it->second.value;
}

bool ButtonSet::AnyHeld() const {
    for (const auto& [name, c] : controls_)
        if (c.state.held) return true;
    return false;
}

bool ButtonSet::AnyPressedThisFrame() const {
    for (const auto& [name, c] : controls_)
        if (c.state.pressedThisFrame) return true;
    return false;
}

}  // namespace engine
