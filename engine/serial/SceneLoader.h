#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/LoadContext.h"
#include "engine/serial/Place.h"

namespace engine {

class Component;
class GameObject;
class JsonFieldReader;

// Builds objects from scene files, prefab files and copy data, then binds their references.
// Call it through World, which keeps the build closed to hooks and runs the creation steps after.
// Throws SceneError (and leaves nothing behind) on a malformed file.
class SceneLoader {
public:
    // {"objects": [OBJECT, ...]}: the new root objects, in file order.
    static std::vector<GameObject*> LoadSceneFile(const std::filesystem::path& file);
    // A prefab by resource path ("Prefab/Bench"), under `parent` or as a root.
    static GameObject* LoadPrefab(const std::string& resourcePath, GameObject* parent);
    // The tree SceneWriter::WriteForCopy wrote, with its outside references.
    static GameObject* BuildCopy(const nlohmann::json& data, const std::vector<GameObject*>& externals,
                                 GameObject* parent);

private:
    // Which file a piece of JSON came from, and what its relative paths start at.
    struct Scope {
        std::string file;
        bool prefab = false;
        GameObject* base = nullptr;
    };

    GameObject* BuildObject(const nlohmann::json& j, GameObject* parent, Scope& scope, const Place& place);
    GameObject* BuildPlain(const nlohmann::json& j, GameObject* parent, Scope& scope, const Place& place);
    GameObject* BuildInstance(const nlohmann::json& j, GameObject* parent, Scope& scope, const Place& place);
    void ApplyProperties(const nlohmann::json& j, GameObject* o, const Scope& scope, const Place& place);
    void AddComponents(const nlohmann::json& list, GameObject* o, const Scope& scope, const Place& place);
    // Reads a component's fields, naming the file and place when one is out of the component's range.
    static void ReflectChecked(Component& c, JsonFieldReader& reader, const std::string& file, const Place& place);
    void ApplyOverride(const nlohmann::json& j, GameObject* root, const Scope& scope, const Place& place);
    void ApplyAddition(const nlohmann::json& j, GameObject* root, Scope& scope, const Place& place);
    // Binds queued references from `first` on; with `relativeOnly`, leaves absolute ones queued.
    void Resolve(size_t first, bool relativeOnly);
    void Bind(const PendingReference& r);
    GameObject* Lookup(const PendingReference& r, const nlohmann::json& value, const Place& place) const;
    GameObject* FindAbsolute(const std::string& path) const;
    void DiscardAll();

    LoadContext context_;
    std::vector<GameObject*> made_;    // top objects built so far, thrown away if the build fails
    GameObject* topParent_ = nullptr;  // where the top objects go
    int depth_ = 0;                    // prefab nesting, to catch a prefab that includes itself
    int nesting_ = 0;                  // objects inside objects, across prefabs
};

}  // namespace engine
