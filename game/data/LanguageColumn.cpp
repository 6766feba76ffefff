/*
 * Chooses one of three texts by the stored language and turns written line-break marks into real
 * ones.
 */
#include "game/data/LanguageColumn.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/LanguageType.h"

std::string LanguageColumn::WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash followed by n becomes one character, so the four characters a\nb come out as
        // three. The length test leaves a backslash at the very end as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string LanguageColumn::Pick(const std::string& cn, const std::string& en, const std::string& jp) {
    // A first start has no stored language yet; it reads as the system's, as everywhere else.
    int language =
        engine::KeyValueStore::Main().GetInt(DEF::Language, static_cast<int>(ArchivesManager::SystemLanguage()));
    switch (static_cast<LanguageType>(language)) {
        case LanguageType::Chinese: return WithLineBreaks(cn);
        case LanguageType::English: return WithLineBreaks(en);
        case LanguageType::Janpaese: return WithLineBreaks(jp);
    }
    // A stored number outside 1 to 3 matches no case and gives empty text.
    return "";
}
