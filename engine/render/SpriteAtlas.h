#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// Pictures looked up by name: an atlas is a folder under assets/Resources, and a sprite's name is its
// file name without extension ("Title_English" in "Images/Atlas/Language").
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string folder);

    const std::string& folder() const { return folder_; }
    // The resource path of the named picture, or "" when the atlas has none.
    std::string GetSprite(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    void Scan() const;
    std::string folder_;
    mutable bool scanned_ = false;
    mutable std::map<std::string, std::string> paths_;
};

}  // namespace engine
