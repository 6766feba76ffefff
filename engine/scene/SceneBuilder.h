#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Turns files and templates into objects for the world. The world keeps the build closed to hooks
// and runs the creation steps after; the builder only makes the objects. The scene files' reader
// (engine/serial) provides the one the game uses, so the scene model knows no file format.
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    // The new root objects of a scene file, in file order. Throws SceneError on a malformed file,
    // leaving nothing behind.
    virtual std::vector<GameObject*> BuildScene(const std::filesystem::path& file) = 0;
    // A template by resource path ("Prefab/Bench"), under `parent` or as a root.
    virtual GameObject* BuildPrefab(const std::string& resourcePath, GameObject* parent) = 0;
    // A deep copy of `original`; references into the copied tree point into the copy.
    virtual GameObject* BuildCopy(GameObject* original, GameObject* parent) = 0;
};

}  // namespace engine
