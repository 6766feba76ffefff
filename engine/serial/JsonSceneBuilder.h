#pragma once
#include "engine/scene/SceneBuilder.h"

namespace engine {

// Builds objects from the JSON scene and prefab files, and copies through the same form.
// It is the world's builder from the start of the program.
class JsonSceneBuilder : public SceneBuilder {
public:
    std::vector<GameObject*> BuildScene(const std::filesystem::path& file) override;
    GameObject* BuildPrefab(const std::string& resourcePath, GameObject* parent) override;
    GameObject* BuildCopy(GameObject* original, GameObject* parent) override;
};

}  // namespace engine
