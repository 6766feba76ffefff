/*
 * Hands the stored state to the player's ChangeUmbrellaState; with no player the step still ends.
 */
#include "game/sequences/UmbrellaStateAction.h"

#include "game/player/PlayerController.h"

UmbrellaStateAction::UmbrellaStateAction(UmbrellaState state_) : state(state_) {}

void UmbrellaStateAction::Handle() {
    if (PlayerController* player = PlayerController::Require()) player->ChangeUmbrellaState(state);
    EventEnd();
}
