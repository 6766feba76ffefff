/*
 * Turns a child camera on when the player gets to the right of this object and off again on the
 * way back.
 */
#include "game/flow/CameraStopMove.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(CameraStopMove);

void CameraStopMove::Awake() { virtualCamera = gameObject()->GetComponentInChildren<engine::VirtualCamera>(true); }

void CameraStopMove::Update() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    bool beyond = player->transform()->position().x > transform()->position().x;
    // As wasBeyond starts false, the camera keeps its scene state until the first crossing.
    if (beyond == wasBeyond) return;
    if (virtualCamera) virtualCamera->SetEnabled(beyond);
    wasBeyond = beyond;
}
