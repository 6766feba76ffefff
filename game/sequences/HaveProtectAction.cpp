/*
 * Sets the inDoor flag on the player's collision; without one the step still ends.
 */
#include "game/sequences/HaveProtectAction.h"

#include "game/player/PlayerCollision.h"

HaveProtectAction::HaveProtectAction(bool have_) : have(have_) {}

void HaveProtectAction::Handle() {
    if (PlayerCollision* collision = PlayerCollision::Require()) collision->inDoor = have;
    EventEnd();
}
