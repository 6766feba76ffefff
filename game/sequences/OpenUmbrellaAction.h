/*
 * A queue step that switches the player's umbrella on or off.
 */
#pragma once
#include "game/sequences/EventActionAbstract.h"

class OpenUmbrellaAction : public EventSystem::EventActionAbstract {
public:
    bool isTrue;

    explicit OpenUmbrellaAction(bool isTrue);
    void Handle() override;
};
