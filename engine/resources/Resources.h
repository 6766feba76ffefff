#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Files the game reads by name. A resource path is relative to assets/Resources and has no
// extension ("Prefab/UI/Panel/Panel_Main", "Audio/SoundEffect/Audio_Click"); the kind picks it.
class Resources {
public:
    // Where assets/ lives: HOMEWARD_ASSETS, else next to the executable, else the source tree.
    static void SetAssetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& AssetRoot();
    static std::filesystem::path ResourcesRoot() { return AssetRoot() / "Resources"; }

    // The file for a resource path with one of the given extensions (".svg", ".png", …), or empty.
    static std::filesystem::path Find(const std::string& path, const std::vector<std::string>& extensions);
    // Whole file as text/JSON; throws SceneError naming the file on a missing or malformed file.
    static std::string ReadText(const std::filesystem::path& file);
    static const nlohmann::json& ReadJson(const std::filesystem::path& file);  // parsed once, cached
    // The same, parsed anew and not cached; throws as ReadJson does.
    static nlohmann::json ParseJson(const std::filesystem::path& file);
    // Starts parsing a scene file and the prefabs it names (theirs too) on a worker thread: at
    // start-up that overlaps the opening of the devices, and ReadJson then finds them parsed.
    static void PrefetchScene(const std::filesystem::path& sceneFile);
    // Waits for the worker and keeps what it parsed (scene loads, SetAssetRoot and ClearCache call it).
    static void EndPrefetch();
    // Resource paths (without extension) of the files directly inside a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);

    // The file extensions a resource kind may have ("sprite" -> .svg, .png); every known one for an unknown kind.
    static const std::vector<std::string>& ExtensionsFor(const std::string& kind);
    // How error messages name a file: relative to the asset root when it lies inside it.
    static std::string DisplayName(const std::filesystem::path& file);
    // Forgets parsed files (tests that rewrite fixtures; SetAssetRoot does it too).
    static void ClearCache();
};

}  // namespace engine
