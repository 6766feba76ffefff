/*
 * Chooses a picture by the controller in use and writes its name to whichever drawing component
 * Awake found. CheckType does the work, both on every enable and on the controller change event.
 * The listener stays registered from Awake to OnDestroy, not just while the icon is enabled.
 */
#include "game/ui/ControllerIcon.h"

#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"

HOMEWARD_COMPONENT(ControllerIcon);

void ControllerIcon::Reflect(engine::FieldVisitor& v) { v.Field("sprites", sprites); }

void ControllerIcon::Awake() {
    _spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    _image = gameObject()->GetComponent<engine::ui::Image>();
    EventCenter::Instance().AddEventListener(DEF::Event_OnControllerTypeChange, this, &ControllerIcon::CheckType);
}

void ControllerIcon::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_OnControllerTypeChange, this, &ControllerIcon::CheckType);
}

void ControllerIcon::OnEnable() { CheckType(); }

namespace {
// A phone has no keys: its pictures are the touch ones whatever was used last.
ControllerType CurrentType() {
    PlatformManager* platform = PlatformManager::Instance();
    if (platform && platform->isMobileDevice) return ControllerType::Mobile;
    InputManager* input = InputManager::Instance();
    return input ? input->ControllerType() : ControllerType::Null;
}
}  // namespace

void ControllerIcon::CheckType() {
    const size_t index = static_cast<size_t>(CurrentType());
    // A short or empty list leaves the present picture in place: with three names, touch (index 3)
    // stops here.
    if (index >= sprites.size()) return;
    // The world sprite wins when the object has both components, and ShownSprite reads in the same
    // order.
    if (_spriteRenderer) _spriteRenderer->sprite = sprites[index];
    else if (_image) _image->sprite = sprites[index];
}

std::string ControllerIcon::ShownSprite() const {
    if (_spriteRenderer) return _spriteRenderer->sprite;
    return _image ? _image->sprite : std::string();
}
