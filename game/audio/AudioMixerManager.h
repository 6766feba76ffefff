#pragma once
#include "game/core/MonoSingleton.h"

// Writes the mixer's three exposed volumes in decibels: "BGM_Main", "BGM_Rain" and "SFX".
class AudioMixerManager : public MonoSingleton<AudioMixerManager> {
public:
    void SetMusicVolume(float value);
    float GetMusicVolume() const;
    void SetAudioVolume(float value);
    void SetRainVolume(float value);
};
