#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

// A named set of actions enabled and disabled together. While it exists it updates its enabled
// actions at the start of every frame.
class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    InputAction* AddAction(const std::string& name, InputActionType type);
    // nullptr when the map has no action of that name.
    InputAction* FindAction(const std::string& name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool enabled() const;

    void Update();

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
