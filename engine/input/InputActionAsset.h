#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputActionMap.h"

namespace engine {

// A set of action maps read from a description file:
//   {"maps": [{"name": "Gameplay", "actions": [
//       {"name": "Jump", "type": "Button", "bindings": [{"path": "<Keyboard>/Space"}]},
//       {"name": "Move", "type": "Value", "bindings": [
//           {"composite": "2DVector", "parts": {"left": "<Keyboard>/A", "right": "<Keyboard>/D"}}]}]}]}
// Anything malformed throws SceneError naming the file, the place and the problem.
class InputActionAsset {
public:
    static std::unique_ptr<InputActionAsset> Load(const std::filesystem::path& file);
    static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& description, const std::string& file);

    // nullptr when there is no map of that name.
    InputActionMap* FindActionMap(const std::string& name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
    void Enable();
    void Disable();

private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine
