/*
 * Sets the icon's size once on waking, choosing 0.3 or 0.4 by isSmall.
 */
#include "game/world/IconScale.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(IconScale);

// Divides out the parent's world scale: size 0.4 under a parent scaled 2 gives 0.2. Neither parent
// axis may be 0.
void IconScale::KeepWorldSize(engine::Transform* t, float size) {
    engine::Vec2 parentScale{1, 1};
    if (engine::Transform* parent = t->parent()) parentScale = parent->lossyScale();
    t->SetLocalScale({size / parentScale.x, size / parentScale.y});
}

void IconScale::Reflect(engine::FieldVisitor& v) {
    v.Field("scale", scale);
    v.Field("isSmall", isSmall);
}

void IconScale::Awake() {
    _curScale = isSmall ? 0.3f : 0.4f;
    KeepWorldSize(transform(), _curScale);
}
