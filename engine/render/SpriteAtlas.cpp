/*
 * Finds pictures by the last part of their path. The folder is listed once, at the first lookup,
 * and both lookups then read the same map.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/resources/Resources.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string folder) : folder_(std::move(folder)) {}

void SpriteAtlas::Scan() const {
    if (scanned_) return;
    // Set before the listing, so an empty folder name is not tried again either.
    scanned_ = true;
    if (folder_.empty()) return;
    for (const std::string& path : Resources::List(folder_)) {
        size_t slash = path.find_last_of('/');
        // "Images/Atlas/Language/Title_English" is filed under "Title_English"; of two paths with
        // the same last part, the later one listed stays.
        paths_[slash == std::string::npos ? path : path.substr(slash + 1)] = path;
    }
}

std::string SpriteAtlas::GetSprite(const std::string& name) const {
    Scan();
    auto it = paths_.find(name);
    return it == paths_.end() ? std::string() : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    Scan();
    std::vector<std::string> out;
    for (auto& [name, path] : paths_) out.push_back(name);
    return out;
}

}  // namespace engine
