/*
 * Looks up the "Snow" child in Awake and switches it on in Start when the stored level is 3; in
 * other levels the child keeps the state it was placed in.
 */
#include "game/dressing/ForestObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/dressing/StoredLevel.h"

HOMEWARD_COMPONENT(ForestObject);

namespace {
constexpr int snowyLevel = 3;
}

void ForestObject::Awake() {
    if (engine::Transform* child = transform()->Find("Snow")) snow = child->gameObject();
}

void ForestObject::Start() {
    if (snow && StoredLevel::Read() == snowyLevel) snow->SetActive(true);
}
