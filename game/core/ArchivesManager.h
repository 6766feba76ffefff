#pragma once
#include <string>
#include <vector>

#include "game/core/LanguageType.h"
#include "game/core/MonoSingleton.h"

// The game's front for the key-value store. It keeps no state: every property reads the store
// when it is read, with the key's default when the key is missing.
class ArchivesManager : public MonoSingleton<ArchivesManager> {
public:
    int Level() const;
    // Level() of the scene's manager; a scene without one is a fault (logged once) and reads as level 1.
    static int CurrentLevel() {
        ArchivesManager* archives = Require();
        return archives ? archives->Level() : 1;
    }
    int CurUmbrellaRecover() const;
    int ResolutionHeight() const;
    int ResolutionWidth() const;
    int CurMusicVolumeLevel() const;
    int CurAudioVolumeLevel() const;
    int FullScreen() const;
    bool CompleteFirstVersion() const;
    // The stored language, or the system's when none was chosen (not stored until chosen).
    LanguageType Language() const;
    // English for Chinese, otherwise Chinese: pictures shown in the other language.
    LanguageType LanguageReverse() const;
    // Names of the guides already shown, split at ";" with empty pieces kept.
    std::vector<std::string> GuideList() const;

    void SetData(const std::string& name, int value);
    void SetData(const std::string& name, const std::string& value);
    void SetLevel(const std::string& name, int value);

    // Keeps the manager across scene loads; harmless when repeated.
    void Init() override;

    // Simplified Chinese -> Chinese, Japanese -> Janpaese, any other system language -> English.
    static LanguageType SystemLanguage();

protected:
    // Its own creation step does nothing: the slot fills on the first read of Instance, which also
    // calls Init, so a store manager that nobody reads is not kept across scene loads.
    void Awake() override {}
};
