#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/HookGuard.h"

namespace engine::ui {

HOMEWARD_COMPONENT(Button);

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copied: a listener may add listeners (panels bind on every open) without disturbing this click.
    auto listeners = listeners_;
    for (auto& l : listeners) HookGuard::Run(this, "OnClick", l);
}

}  // namespace engine::ui
