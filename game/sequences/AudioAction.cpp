/*
 * Starts a sound effect and ends the step at once; without an audio manager the sequence still
 * goes on.
 */
#include "game/sequences/AudioAction.h"

#include "game/audio/AudioManager.h"

AudioAction::AudioAction(SoundEffectType type_, std::string paramName_)
    : type(type_), paramName(std::move(paramName_)) {}

void AudioAction::Handle() {
    if (AudioManager* audio = AudioManager::Require()) audio->PlaySoundEffect(type, paramName);
    EventEnd();
}
