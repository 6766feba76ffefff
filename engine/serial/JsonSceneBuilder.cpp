#include "engine/serial/JsonSceneBuilder.h"

#include "engine/scene/World.h"
#include "engine/serial/SceneLoader.h"
#include "engine/serial/SceneWriter.h"

namespace engine {
namespace {

// Installed before main(), like the component kinds, so every program that links the engine can load scenes.
const bool installed = [] {
    static JsonSceneBuilder builder;
    World::SetBuilder(builder);
    return true;
}();

}  // namespace

std::vector<GameObject*> JsonSceneBuilder::BuildScene(const std::filesystem::path& file) {
    return SceneLoader::LoadSceneFile(file);
}

GameObject* JsonSceneBuilder::BuildPrefab(const std::string& resourcePath, GameObject* parent) {
    return SceneLoader::LoadPrefab(resourcePath, parent);
}

GameObject* JsonSceneBuilder::BuildCopy(GameObject* original, GameObject* parent) {
    std::vector<GameObject*> externals;
    nlohmann::json data = SceneWriter::WriteForCopy(original, externals);
    return SceneLoader::BuildCopy(data, externals, parent);
}

}  // namespace engine
