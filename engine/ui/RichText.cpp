/*
 * Hands RichText to the component registry; its behaviour comes from Text.
 */
#include "engine/ui/RichText.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

HOMEWARD_COMPONENT(RichText);

}  // namespace engine::ui
