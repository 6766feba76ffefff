#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// Writes object trees in the scene-file OBJECT form (name, tag, layer, active, transform,
// components with their reflected fields, children). Used for --dump, debugging and copies.
class SceneWriter {
public:
    // References as paths: "." for `root` itself, "A/B" below it, "/Root/A/B" outside it.
    static nlohmann::json Write(GameObject* root);
    // The copy form: references into the tree as {"copyIndex": n} (pre-order position), references
    // outside it as {"external": n}, an index into `externals`.
    static nlohmann::json WriteForCopy(GameObject* root, std::vector<GameObject*>& externals);
    // "/Root/Child/Grandchild".
    static std::string PathOf(const GameObject* object);
};

}  // namespace engine
