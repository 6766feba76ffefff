/*
 * Keeps named controls in a map, each with a value and a button state whose edges advance in
 * BeginFrame. Repeated reads can skip the name search through a Lookup, which holds a pointer to
 * the control and the generation it was found under. Whatever could make such a pointer or a
 * remembered miss wrong gives the set a new generation.
 */
#include "engine/input/ButtonSet.h"

#include "engine/input/InputChanges.h"

namespace engine {

unsigned long long ButtonSet::NextGeneration() {
    static unsigned long long last = 0;
    // Counts from 1, so a fresh Lookup, which holds 0, matches no set.
    return ++last;
}

ButtonSet::ButtonSet(ButtonSet&& other) noexcept
    : controls_(std::move(other.controls_)), generation_(NextGeneration()) {
    // The moved controls now belong to this set, so a Lookup filled from the other one must search
    // again.
    other.generation_ = NextGeneration();
}

ButtonSet& ButtonSet::operator=(const ButtonSet& other) {
    controls_ = other.controls_;
    generation_ = NextGeneration();
    return *this;
}

ButtonSet& ButtonSet::operator=(ButtonSet&& other) noexcept {
    controls_ = std::move(other.controls_);
    generation_ = NextGeneration();
    other.generation_ = NextGeneration();
    return *this;
}

void ButtonSet::Set(const std::string& name, float value, float pressPoint) {
    InputChanges::Note();
    auto [it, added] = controls_.try_emplace(name);
    // Map entries stay put when others are added, but a Lookup may have remembered this name as
    // absent. Changing a known control keeps the generation.
    if (added) generation_ = NextGeneration();
    Control& c = it->second;
    c.value = value;
    c.state.Set(value >= pressPoint);
}

void ButtonSet::BeginFrame() {
    for (auto& [name, c] : controls_) {
        const ButtonState& s = c.state;
        // Edges of the frame now ending count as well, because clearing them changes what readers
        // see.
        if (s.pressedThisFrame || s.releasedThisFrame || s.pressedPending || s.releasedPending) InputChanges::Note();
        c.state.BeginFrame();
    }
}

// The controls stay in the map, so lookups remain valid. Releases of held buttons show up as edges
// after the next BeginFrame.
void ButtonSet::ReleaseAll() {
    InputChanges::Note();
    for (auto& [name, c] : controls_) {
        c.value = 0;
        c.state.Set(false);
    }
}

const ButtonState* ButtonSet::Find(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : &it->second.state;
}

InputReading ButtonSet::ReadingOf(const Control* c) {
    InputReading r;
    if (!c) return r;
    r.held = c->state.held;
    r.pressedThisFrame = c->state.pressedThisFrame;
    r.value = c->value;
    return r;
}

InputReading ButtonSet::Read(const std::string& name) const {
    auto it = controls_.find(name);
    return ReadingOf(it == controls_.end() ? nullptr : &it->second);
}

InputReading ButtonSet::Read(const std::string& name, Lookup& lookup) const {
    // Only the generation is compared, not the name, so one Lookup must serve a single name. A
    // missing control is remembered as null and reads as the default.
    if (lookup.generation_ != generation_) {
        auto it = controls_.find(name);
        lookup.control_ = it == controls_.end() ? nullptr : &it->second;
        lookup.generation_ = generation_;
    }
    return ReadingOf(lookup.control_);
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
