#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// Named collision/drawing layers 0..31, read from assets/Settings/Layers.json ({"Name": index, ...}).
// Without that file the built-in names are used, so tests with their own asset root still work.
class Layers {
public:
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    // A bit mask with the named layers set; unknown names add nothing.
    static int Mask(std::initializer_list<std::string> names);
    static int Mask(const std::vector<std::string>& names);
    static std::vector<std::string> Names();
};

}  // namespace engine
