/*
 * Turns press and release of a touch button into isHolding and the matching animator bool.
 * Instance() answers from the slot Awake fills, or searches the scene when that slot is empty.
 */
#include "game/input/mobile/Button_Rotate.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

HOMEWARD_COMPONENT(Button_Rotate);

Button_Rotate* Button_Rotate::Instance() {
    if (!instance_) instance_ = engine::World::Get().FindObjectOfType<Button_Rotate>();
    return instance_.get();
}

void Button_Rotate::Awake() {
    instance_ = this;
    _animator = gameObject()->GetComponent<engine::Animator>();
}

void Button_Rotate::OnPointerDown(const engine::ui::PointerEventData&) {
    engine::Log::Write("Button_Rotate OnPointerDown");
    SetHolding(true);
}

void Button_Rotate::OnPointerUp(const engine::ui::PointerEventData&) { SetHolding(false); }

void Button_Rotate::SetHolding(bool holding) {
    // Without an animator the flag still works; only the picture stays still.
    if (_animator) _animator->SetBool(kRotate, holding);
    isHolding = holding;
}
