/*
 * Connects the four marker references of an icy area to the serialized scene data; it has no
 * run-time logic.
 */
#include "game/player/Ice.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(Ice);

void Ice::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "leftEdge", leftEdge, "GameObject");
    engine::ReflectRef(v, "rightEdge", rightEdge, "GameObject");
    engine::ReflectRef(v, "leftPoint", leftPoint, "GameObject");
    engine::ReflectRef(v, "rightPoint", rightPoint, "GameObject");
}
