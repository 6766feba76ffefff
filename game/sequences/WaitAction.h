#pragma once
#include "game/sequences/EventActionAbstract.h"

// Waits `time` seconds of real time.
class WaitAction : public EventSystem::EventActionAbstract {
public:
    float time;

    explicit WaitAction(float time);
    void Handle() override;
};
