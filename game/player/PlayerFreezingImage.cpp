/*
 * Writes a cold value straight into the alpha of its own object's sprite renderer; without a
 * renderer the call does nothing.
 */
#include "game/player/PlayerFreezingImage.h"

#include "engine/scene/GameObject.h"

HOMEWARD_COMPONENT(PlayerFreezingImage);

void PlayerFreezingImage::Init() { spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void PlayerFreezingImage::SetFreezing(float value) {
    if (spriteRenderer) spriteRenderer->color = engine::Color{1, 1, 1, value};
}
