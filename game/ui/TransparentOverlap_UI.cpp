/*
 * Start writes alpha into the image's colour once and leaves its red, green and blue alone; an
 * object without an image is left untouched.
 */
#include "game/ui/TransparentOverlap_UI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"

HOMEWARD_COMPONENT(TransparentOverlap_UI);

void TransparentOverlap_UI::Reflect(engine::FieldVisitor& v) { v.Field("alpha", alpha); }

void TransparentOverlap_UI::Start() {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->color.a = alpha;
}
