/*
 * Sets the sprite's opacity, whenever the component is enabled, to the share of durability left on
 * the player's umbrella.
 */
#include "game/world/Umbrella_House.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/player/Umbrella.h"

HOMEWARD_COMPONENT(Umbrella_House);

void Umbrella_House::OnEnable() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    PlayerController* player = PlayerController::Instance();
    Umbrella* umbrella = player ? player->umbrella() : nullptr;
    // With a total of zero or less the division below would mean nothing, so the colour stays as
    // it was.
    if (!spriteRenderer || !umbrella || umbrella->totalDurability <= 0) return;
    spriteRenderer->color = engine::Color{1, 1, 1, umbrella->CurrentDurability() / umbrella->totalDurability};
}
