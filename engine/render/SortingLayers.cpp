/*
 * Keeps one process-wide list of layer names, where a name's place in the list is its sorting
 * index.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Background", "Back", "Middle", "Default", "Front", "Foreground", "Effect"};
    return names;
}
}  // namespace

int SortingLayers::Index(const std::string& name) {
    auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    names.push_back(name);
    // With the seven starting names, the first unknown one gets index 7 and keeps it on later
    // calls.
    return static_cast<int>(names.size()) - 1;
}

// Indices handed out earlier may name other layers after this, so they should be looked up again.
void SortingLayers::Set(std::vector<std::string> namesBackToFront) { List() = std::move(namesBackToFront); }
const std::vector<std::string>& SortingLayers::Names() { return List(); }

}  // namespace engine
