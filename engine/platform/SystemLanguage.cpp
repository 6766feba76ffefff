/*
 * Reduces a locale to one of three kinds. Get returns the override if one is set, and otherwise
 * passes the current platform's locale to Classify, asking afresh on each call.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/platform/Platform.h"

namespace engine {
namespace {

std::optional<SystemLanguage::Kind>& Override() {
    static std::optional<SystemLanguage::Kind> kind;
    return kind;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

SystemLanguage::Kind SystemLanguage::Get() {
    if (Override()) return *Override();
    Platform::Locale locale = Platform::Current().PreferredLocale();
    return Classify(locale.language, locale.country);
}

SystemLanguage::Kind SystemLanguage::Classify(std::string_view language, std::string_view country) {
    if (language.starts_with("ja")) return Kind::Japanese;
    if (!language.starts_with("zh")) return Kind::Other;
    // Some systems put the script or region into the language ("zh-Hans", "zh_CN").
    bool simplified = Contains(language, "Hans") || Contains(language, "CN") || Contains(language, "SG") ||
                      country == "CN" || country == "SG";
    // An explicit Hant outweighs the region: "zh-Hant" with country "CN" sets both flags and gives
    // Other. A bare "zh" with an empty country sets neither and also gives Other.
    bool traditional = Contains(language, "Hant");
    return simplified && !traditional ? Kind::SimplifiedChinese : Kind::Other;
}

void SystemLanguage::SetOverride(std::optional<Kind> kind) { Override() = kind; }

}  // namespace engine
