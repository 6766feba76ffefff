#include "game/sequences/OpenUmbrellaAction.h"

#include "game/player/PlayerController.h"

OpenUmbrellaAction::OpenUmbrellaAction(bool isTrue_) : isTrue(isTrue_) {}

void OpenUmbrellaAction::Handle() {
    PlayerController::Instance()->SetUmbrellaActive(isTrue);
    EventEnd();
}
