/*
 * Passes the stored flag to the player's SetUmbrellaActive; with no player the step still ends.
 */
#include "game/sequences/OpenUmbrellaAction.h"

#include "game/player/PlayerController.h"

OpenUmbrellaAction::OpenUmbrellaAction(bool isTrue_) : isTrue(isTrue_) {}

void OpenUmbrellaAction::Handle() {
    if (PlayerController* player = PlayerController::Require()) player->SetUmbrellaActive(isTrue);
    EventEnd();
}
