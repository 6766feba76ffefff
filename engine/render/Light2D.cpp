/*
 * Keeps the shared list of enabled lights in step with OnEnable and OnDisable, and hands each
 * field to a visitor.
 */
#include "engine/render/Light2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(Light2D);

LiveList<Light2D>& Light2D::Live() {
    static LiveList<Light2D> live;
    return live;
}

void Light2D::OnEnable() { Live().Add(this); }

void Light2D::OnDisable() { Live().Remove(this); }

void Light2D::Reflect(FieldVisitor& v) {
    // These numbers mirror the enumerators of Type, so change both together.
    ReflectEnum(v, "lightType", lightType, {{0, "Global"}, {1, "Point"}, {2, "Sprite"}});
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("outerRadius", outerRadius);
    v.Resource("sprite", sprite, "sprite");
    v.Field("size", size);
}

}  // namespace engine
