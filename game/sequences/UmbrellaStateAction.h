/*
 * A queue step that changes the player's umbrella state when it runs, not when built.
 */
#pragma once
#include "game/core/UmbrellaState.h"
#include "game/sequences/EventActionAbstract.h"

class UmbrellaStateAction : public EventSystem::EventActionAbstract {
public:
    UmbrellaState state;

    explicit UmbrellaStateAction(UmbrellaState state);
    void Handle() override;
};
