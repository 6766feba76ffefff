#pragma once
#include "game/sequences/EventActionAbstract.h"

// Puts the figure under cover (or out of it) for the length of a sequence.
class HaveProtectAction : public EventSystem::EventActionAbstract {
public:
    bool have;

    explicit HaveProtectAction(bool have);
    void Handle() override;
};
