/*
 * Registers the leaflet component and reflects its content parent and close button, leaving items
 * out.
 */
#include "game/ui/Widget_Leaflet.h"

#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(Widget_Leaflet);

void Widget_Leaflet::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "Content", Content, "GameObject");
    engine::ReflectRef(v, "button_close", button_close, "Button");
}
