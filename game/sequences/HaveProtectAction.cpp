#include "game/sequences/HaveProtectAction.h"

#include "game/player/PlayerCollision.h"

HaveProtectAction::HaveProtectAction(bool have_) : have(have_) {}

void HaveProtectAction::Handle() {
    PlayerCollision::Instance()->inDoor = have;
    EventEnd();
}
