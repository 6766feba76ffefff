/*
 * Turns a wheel's trigger contacts with puddles into effects: entering one fires the spray and
 * shows the puddle's splash, leaving it hides the splash again.
 */
#include "game/hazards/Tire.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"

HOMEWARD_COMPONENT(Tire);

namespace {
// The puddle's splash on the pavement, when `other` is a puddle.
engine::GameObject* PuddleSplash(engine::Collider2D* other) {
    // Enter and exit share this filter, so a collider without the tag, or a puddle with no
    // "Trigger" child, changes nothing and fires no spray.
    if (!other || !other->gameObject()->CompareTag(DEF::Water)) return nullptr;
    engine::Transform* splash = other->transform()->Find("Trigger");
    return splash ? splash->gameObject() : nullptr;
}
}  // namespace

void Tire::Reflect(engine::FieldVisitor& v) { engine::ReflectRef(v, "sprayAnim", sprayAnim, "Animator"); }

void Tire::PlaySprayAnim() {
    if (sprayAnim) sprayAnim->SetTrigger("Spray");
}

void Tire::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* splash = PuddleSplash(other);
    if (!splash) return;
    PlaySprayAnim();
    splash->SetActive(true);
}

void Tire::OnTriggerExit2D(engine::Collider2D* other) {
    // The spray was a one-shot animator trigger, so only the splash object has to be switched off.
    if (engine::GameObject* splash = PuddleSplash(other)) splash->SetActive(false);
}
