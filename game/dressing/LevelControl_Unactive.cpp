/*
 * Compares the stored level with unactiveLevel once, in Start, and switches the object off when
 * they are equal; otherwise it is left as placed.
 */
#include "game/dressing/LevelControl_Unactive.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/dressing/StoredLevel.h"

HOMEWARD_COMPONENT(LevelControl_Unactive);

void LevelControl_Unactive::Reflect(engine::FieldVisitor& v) { v.Field("unactiveLevel", unactiveLevel); }

void LevelControl_Unactive::Start() {
    if (StoredLevel::Read() == unactiveLevel) gameObject()->SetActive(false);
}
