/*
 * Reads and writes saved progress and settings straight through the main key-value store, so a
 * change made elsewhere in the store shows at the next read. The getters supply defaults without
 * saving them; Level also rejects values outside its range, and GuideList splits one stored text
 * into names.
 */
#include "game/core/ArchivesManager.h"

#include "engine/log/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DEF.h"

HOMEWARD_COMPONENT(ArchivesManager);

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Main(); }

}  // namespace

int ArchivesManager::Level() const {
    // GameBoot picks the first scene with the same 1 to 3 range and the same fallback, so change
    // both together. A saved 7 plays level 1 here and stays 7 in the store.
    int level = Store().GetInt(DEF::Level, 1);
    if (level >= 1 && level <= 3) return level;
    // Per-level lists hold three entries; a hand-edited save must not index past them. Said once per value.
    static int reported = 0;
    if (level != reported)
        engine::Log::Fault("The saved \"Level\" is " + std::to_string(level) + ", not 1 to 3; level 1 is played");
    reported = level;
    return 1;
}
int ArchivesManager::CurUmbrellaRecover() const { return Store().GetInt(DEF::CurUmbrellaRecover, 1); }
// Answers 1080 even if the player never picked a size. Code that must tell the two apart has to
// ask the store for the key, as GameBoot does.
int ArchivesManager::ResolutionHeight() const { return Store().GetInt(DEF::ResolutionHeight, 1080); }
int ArchivesManager::ResolutionWidth() const { return Store().GetInt(DEF::ResolutionWidth, 1920); }
int ArchivesManager::CurMusicVolumeLevel() const { return Store().GetInt(DEF::CurMusicVolumeLevel, 3); }
int ArchivesManager::CurAudioVolumeLevel() const { return Store().GetInt(DEF::CurAudioVolumeLevel, 3); }
int ArchivesManager::FullScreen() const { return Store().GetInt(DEF::FullScreen, 1); }
bool ArchivesManager::CompleteFirstVersion() const { return Store().GetInt(DEF::CompleteTwoLevels, 0) == 1; }

LanguageType ArchivesManager::Language() const {
    // The system language is worked out on each call, even when a stored choice then overrides it.
    return static_cast<LanguageType>(Store().GetInt(DEF::Language, static_cast<int>(SystemLanguage())));
}

LanguageType ArchivesManager::LanguageReverse() const {
    return Language() == LanguageType::Chinese ? LanguageType::English : LanguageType::Chinese;
}

std::vector<std::string> ArchivesManager::GuideList() const {
    std::string stored = Store().GetString(DEF::GuideList, "");
    std::vector<std::string> names;
    size_t start = 0;
    // In "FirstGoal;FirstWet" the cut is at 9, so the first name is taken and start moves to 10,
    // past the semicolon.
    for (size_t cut = stored.find(';'); cut != std::string::npos; cut = stored.find(';', start)) {
        names.push_back(stored.substr(start, cut - start));
        start = cut + 1;
    }
    // The rest after the last semicolon is added unconditionally, so the list has at least one
    // entry; text ending in ";" yields an empty last one.
    names.push_back(stored.substr(start));
    return names;
}

void ArchivesManager::SetData(const std::string& name, int value) { Store().SetInt(name, value); }
void ArchivesManager::SetData(const std::string& name, const std::string& value) { Store().SetString(name, value); }
// Writes under the given name without a range check; Level() does the checking when it reads.
void ArchivesManager::SetLevel(const std::string& name, int value) { Store().SetInt(name, value); }

void ArchivesManager::Init() { gameObject()->DontDestroyOnLoad(); }

LanguageType ArchivesManager::SystemLanguage() {
    switch (engine::SystemLanguage::Get()) {
        case engine::SystemLanguage::Kind::SimplifiedChinese: return LanguageType::Chinese;
        case engine::SystemLanguage::Kind::Japanese: return LanguageType::Janpaese;
        case engine::SystemLanguage::Kind::Other: break;
    }
    return LanguageType::English;
}
