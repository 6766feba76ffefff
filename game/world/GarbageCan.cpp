/*
 * Keeps the prompt in step with the trigger area every frame and, on a press made inside it,
 * queries the player about a held object. The animator is looked up once on waking, inactive
 * children included.
 */
#include "game/world/GarbageCan.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(GarbageCan);

void GarbageCan::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "item", item, "SpriteRenderer");
    engine::ReflectRef(v, "TipIcon", TipIcon, "GameObject");
}

void GarbageCan::Awake() { Animator = gameObject()->GetComponentInChildren<engine::Animator>(true); }

void GarbageCan::Update() {
    ShowIcon(inCollider);
    if (!inCollider || !InteractivePressed()) return;
    if (PlayerController* player = PlayerController::Require()) player->IsHoldingObject();
}

void GarbageCan::ShowIcon(bool isShow) { ShowPrompt(TipIcon, isShow); }
