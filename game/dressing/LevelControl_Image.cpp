/*
 * Decides once, in Start, whether the pictures of this object and its children show, then enables
 * or disables the sprite renderers and interface images alike.
 */
#include "game/dressing/LevelControl_Image.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/dressing/StoredLevel.h"

HOMEWARD_COMPONENT(LevelControl_Image);

void LevelControl_Image::Reflect(engine::FieldVisitor& v) {
    v.Field("activeOnLevel", activeOnLevel);
    v.Field("level", level);
}

void LevelControl_Image::Start() {
    const bool onLevel = StoredLevel::Read() == level;
    // With level 3 and activeOnLevel false, stored level 3 hides the pictures and stored level 2
    // shows them.
    const bool shown = activeOnLevel ? onLevel : !onLevel;
    for (auto* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) sprite->SetEnabled(shown);
    for (auto* image : gameObject()->GetComponentsInChildren<engine::ui::Image>()) image->SetEnabled(shown);
}
