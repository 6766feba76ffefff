#pragma once
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"

// Sets up the mixer of the scene and writes its three exposed volumes in decibels: "BGM_Main"
// (street and building music), "BGM_Rain" (the rain music) and "SFX" (sound effects). The writes go
// to the one mixer of the program, so they work wherever the settings are applied.
class AudioMixerManager : public MonoSingleton<AudioMixerManager> {
public:
    // One group of the mixer: its parent ("Master" when empty), the parameter that sets it, if any, and
    // the level it starts at (the lasting one of a group no parameter sets, which balances the mix).
    struct Group {
        std::string name;
        std::string parent;
        std::string exposed;
        float decibels = 0;
    };
    std::vector<Group> audioMixer;

    static void SetMusicVolume(float value);
    static float GetMusicVolume();
    static void SetAudioVolume(float value);
    static void SetRainVolume(float value);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};
