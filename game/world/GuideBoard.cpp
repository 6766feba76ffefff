/*
 * While the figure is in the trigger area, tells the audio manager every frame whether the
 * figure's x is greater than the board's.
 */
#include "game/world/GuideBoard.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(GuideBoard);

void GuideBoard::Update() {
    if (!inCollider) return;
    PlayerController* player = PlayerController::Require();
    AudioManager* audio = AudioManager::Require();
    if (!player || !audio) return;
    audio->ChangeRegion(player->transform()->position().x > transform()->position().x);
}
