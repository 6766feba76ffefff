#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

// A pressable control: a pointer that goes down and comes up on it clicks it, and so does the
// confirm action while it is selected. Listeners run in the order they were added.
class Button : public Selectable {
public:
    using Listener = std::function<void()>;

    void AddClickListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    // Clicks it as a pointer would (nothing when not interactable).
    void Press();

    void OnPointerClick(const PointerEventData&) override { Press(); }
    void OnSubmit() override { Press(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui
