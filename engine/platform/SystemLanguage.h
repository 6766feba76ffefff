#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The operating system's preferred language, reduced to what the game distinguishes.
class SystemLanguage {
public:
    enum class Kind { SimplifiedChinese, Japanese, Other };

    // The platform's first preferred locale, unless an override is set.
    static Kind Get();
    // Traditional Chinese counts as Other: only zh with the Hans script or a CN/SG region is simplified.
    static Kind Classify(std::string_view language, std::string_view country);
    // Pins the answer of Get (a --language run, tests); nullopt asks the system again.
    static void SetOverride(std::optional<Kind> kind);
};

}  // namespace engine
