#include "game/world/Wall.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(Wall);

void Wall::Reflect(engine::FieldVisitor& v) { v.Field("dialogID", dialogID); }

void Wall::Update() {
    if (!inCollider) {
        isInteractive = false;
        return;
    }
    if (isInteractive) return;
    isInteractive = true;
    if (openDialog) openDialog(dialogID, transform()->position());
}
