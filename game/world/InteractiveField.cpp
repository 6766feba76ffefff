/*
 * Turns trigger callbacks into the inCollider flag, which derived spots read in their own Update
 * along with the prompt and press helpers. Colliders without the player's tag leave the flag
 * alone.
 */
#include "game/world/InteractiveField.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/DEF.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerController.h"

bool InteractiveField::IsPlayer(engine::Collider2D* other) {
    return other && other->gameObject()->CompareTag(DEF::Player);
}

bool InteractiveField::PlayerFrozen() { return PlayerController::FrozenSolid(); }

void InteractiveField::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsPlayer(other)) inCollider = !PlayerFrozen();
}

// Evaluated again on every stay callback, so a figure that freezes or thaws inside the area
// changes the flag without having to leave and return.
void InteractiveField::OnTriggerStay2D(engine::Collider2D* other) {
    if (IsPlayer(other)) inCollider = !PlayerFrozen();
}

void InteractiveField::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsPlayer(other)) inCollider = false;
}

void InteractiveField::ShowPrompt(engine::Ref<engine::GameObject>& icon, bool isShow) {
    if (icon && icon->activeSelf() != isShow) icon->SetActive(isShow);
}

bool InteractiveField::InteractivePressed() {
    InputManager* input = InputManager::Require();
    return input && input->GetKeyDown_Interactive(true);
}
