#include "game/world/GuideBoard.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(GuideBoard);

void GuideBoard::Update() {
    if (!inCollider) return;
    bool forest = PlayerController::Instance()->transform()->position().x > transform()->position().x;
    AudioManager::Instance()->ChangeRegion(forest);
}
