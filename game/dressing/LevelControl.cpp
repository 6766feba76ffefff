/*
 * Compares the stored level with activeLevel once, in Start, and switches the object off when they
 * differ; nothing here switches it on again.
 */
#include "game/dressing/LevelControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/dressing/StoredLevel.h"

HOMEWARD_COMPONENT(LevelControl);

void LevelControl::Reflect(engine::FieldVisitor& v) { v.Field("activeLevel", activeLevel); }

void LevelControl::Start() {
    if (StoredLevel::Read() != activeLevel) gameObject()->SetActive(false);
}
