/*
 * Gives the sprite renderers the picture of the stored level, once, in Start. A level without an
 * entry is logged and changes nothing.
 */
#include "game/dressing/SpriteChangeByLevel.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/dressing/StoredLevel.h"

HOMEWARD_COMPONENT(SpriteChangeByLevel);

void SpriteChangeByLevel::Reflect(engine::FieldVisitor& v) { v.Field("sprites", sprites); }

void SpriteChangeByLevel::Start() {
    const int level = StoredLevel::Read();
    // Guards the index below on both sides: level 0 would ask for entry -1, and level 4 with three
    // pictures for one past the end.
    if (level < 1 || level > static_cast<int>(sprites.size())) {
        // The pictures stay as placed rather than going blank.
        engine::Log::Fault("SpriteChangeByLevel on \"" + gameObject()->name + "\": no picture for level " +
                           std::to_string(level) + " (it has " + std::to_string(sprites.size()) + ")");
        return;
    }
    // Level 2 takes entry 1. The same picture goes to every renderer found.
    for (auto* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        sprite->sprite = sprites[level - 1];
}
