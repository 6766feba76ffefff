#pragma once
#include <string>
#include <vector>

namespace engine {

// The named sorting layers, back to front. Unknown names are added at the front on first use,
// so a typo shows up on top rather than vanishing behind the background.
class SortingLayers {
public:
    static int Index(const std::string& name);
    static void Set(std::vector<std::string> namesBackToFront);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
