/*
 * Translates between layer names and indices through one table of 32 slots, where an empty string
 * marks an unnamed layer. Lookups go through Current, which fills the table on first use and again
 * when the asset root path changes. Edits to the file under the same root are therefore not picked
 * up.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"

namespace engine {
namespace {

using Table = std::array<std::string, 32>;

Table BuiltIn() {
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    t[8] = "Player";
    t[9] = "Vehicle";
    t[10] = "Shelter";
    t[11] = "Interactive";
    t[12] = "NPC";
    t[13] = "Ground";
    t[14] = "Background";
    t[15] = "Umbrella";
    return t;
}

Table Load(const std::filesystem::path& file) {
    const nlohmann::json& j = Resources::ReadJson(file);
    if (!j.is_object()) throw SceneError(Resources::DisplayName(file), "", "expected {\"LayerName\": index, ...}");
    Table t;
    for (auto& [name, index] : j.items()) {
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() > 31)
            throw SceneError(Resources::DisplayName(file), name, "expected a layer index 0..31");
        // When two names share an index, the one visited later takes the slot.
        t[index.get<int>()] = name;
    }
    return t;
}

// Re-read when the asset root changes (tests point it elsewhere).
const Table& Current() {
    static Table table;
    static std::string loadedFor;
    static bool loaded = false;
    std::string root = Resources::AssetRoot().string();
    if (!loaded || loadedFor != root) {
        std::filesystem::path file = Resources::AssetRoot() / "Settings" / "Layers.json";
        // With an error code, a path that cannot be checked counts as no file instead of throwing.
        std::error_code ec;
        table = std::filesystem::is_regular_file(file, ec) ? Load(file) : BuiltIn();
        // Recorded only after Load returns, so a file that throws is tried again on the next
        // lookup.
        loadedFor = root;
        loaded = true;
    }
    return table;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    const Table& t = Current();
    for (int i = 0; i < 32; ++i)
        if (!t[i].empty() && t[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Current()[layer];
}

int Layers::Mask(std::initializer_list<std::string> names) { return Mask(std::vector<std::string>(names)); }

int Layers::Mask(const std::vector<std::string>& names) {
    int mask = 0;
    // With the built-in names, Player and Ground give bits 8 and 13: 256 + 8192 = 8448. The shift
    // is unsigned so that layer 31 can use the top bit.
    for (const std::string& n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= static_cast<int>(1u << layer);
    return mask;
}

std::vector<std::string> Layers::Names() {
    std::vector<std::string> out;
    for (const std::string& n : Current())
        if (!n.empty()) out.push_back(n);
    return out;
}

}  // namespace engine
