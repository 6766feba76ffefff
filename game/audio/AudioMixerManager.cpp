#include "game/audio/AudioMixerManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/ComponentRegistry.h"

HOMEWARD_COMPONENT(AudioMixerManager);

void AudioMixerManager::SetMusicVolume(float value) {
    engine::AudioMixer::Main().SetFloat("BGM_Main", value);
    engine::AudioMixer::Main().SetFloat("BGM_Rain", value);
}

float AudioMixerManager::GetMusicVolume() const {
    float value = 0;
    engine::AudioMixer::Main().GetFloat("BGM_Main", value);
    return value;
}

void AudioMixerManager::SetAudioVolume(float value) {
    engine::AudioMixer::Main().SetFloat("BGM_Rain", value);
    engine::AudioMixer::Main().SetFloat("SFX", value);
}

void AudioMixerManager::SetRainVolume(float value) { engine::AudioMixer::Main().SetFloat("BGM_Rain", value); }
