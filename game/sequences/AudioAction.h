/*
 * A sequence step that plays a sound effect, picked by type and name, without waiting for it to
 * finish.
 */
#pragma once
#include <string>

#include "game/core/SoundEffectType.h"
#include "game/sequences/EventActionAbstract.h"

class AudioAction : public EventSystem::EventActionAbstract {
public:
    SoundEffectType type;
    std::string paramName;

    AudioAction(SoundEffectType type, std::string paramName);
    void Handle() override;
};
