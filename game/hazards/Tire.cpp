#include "game/hazards/Tire.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(Tire);

void Tire::Reflect(engine::FieldVisitor& v) { engine::ReflectRef(v, "sprayAnim", sprayAnim, "Animator"); }

void Tire::PlaySprayAnim() {
    if (sprayAnim) sprayAnim->SetTrigger("Spray");
}
