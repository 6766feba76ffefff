/*
 * Turns one finger's horizontal distance from the middle of the stick into inputVector, the handle
 * position and an animation. A press claims the finger and is handled as its first drag; later
 * drags and the release count only for that pointer id. Reset puts everything back to rest, and on
 * a desktop Start removes the joystick.
 */
#include "game/input/mobile/VirtualJoystick_Move.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"

HOMEWARD_COMPONENT(VirtualJoystick_Move);

VirtualJoystick_Move* VirtualJoystick_Move::Instance() {
    if (!instance_) instance_ = engine::World::Get().FindObjectOfType<VirtualJoystick_Move>();
    return instance_.get();
}

void VirtualJoystick_Move::Reflect(engine::FieldVisitor& v) {
    v.Field("maxRadius", maxRadius);
    v.Field("playStartThreshold", playStartThreshold);
    v.Field("directionThreshold", directionThreshold);
    engine::ReflectRef(v, "animator", animator, "Animator");
}

void VirtualJoystick_Move::Awake() {
    instance_ = this;
    const auto& children = transform()->children();
    if (!children.empty()) handle = children.front()->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (handle) handleStartPos = handle->anchoredPosition;
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void VirtualJoystick_Move::Start() {
    if (!PlatformManager::MobileDevice()) engine::World::Get().Destroy(this);
}

void VirtualJoystick_Move::OnPointerDown(const engine::ui::PointerEventData& eventData) {
    // A second finger cannot take over a stick that is already held.
    if (isDragging) return;
    isDragging = true;
    pointerId = eventData.pointerId;
    OnDrag(eventData);
}

void VirtualJoystick_Move::OnDrag(const engine::ui::PointerEventData& eventData) {
    InputManager* input = InputManager::Require();
    // While control is disabled a drag changes nothing, so the stick keeps its last value until
    // the finger lifts or Reset is called.
    if (!isDragging || eventData.pointerId != pointerId || !input || !input->controlEnabled) return;
    float scale = CanvasScale();
    float radius = scale * maxRadius;
    // Screen pixels: with canvas scale 2 and maxRadius 100 the radius is 200, so a finger 300 to
    // the right clamps to 200. That gives an input of 1 and a handle offset of 100 canvas units.
    float dx = std::clamp(eventData.position.x - ScreenCentre().x, -radius, radius);
    inputVector = {dx / radius, 0};
    if (handle) handle->anchoredPosition = {dx / scale, 0};
    UpdateAnimation();
}

void VirtualJoystick_Move::OnPointerUp(const engine::ui::PointerEventData& eventData) {
    if (isDragging && eventData.pointerId == pointerId) Reset();
}

void VirtualJoystick_Move::Reset() {
    isDragging = false;
    pointerId = -1;
    inputVector = {};
    if (handle) handle->anchoredPosition = handleStartPos;
    if (animator) animator->Play(stateIdle);
}

void VirtualJoystick_Move::UpdateAnimation() {
    if (!animator) return;
    // The threshold affects the animation alone: at 0.25 the idle state plays, yet inputVector
    // still holds 0.25.
    if (inputVector.Length() < playStartThreshold) animator->Play(stateIdle);
    else animator->Play(inputVector.x > 0 ? stateRight : stateLeft);
}

// The handle rests in the middle of the base, wherever the layout puts the base's pivot.
engine::Vec2 VirtualJoystick_Move::ScreenCentre() const {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    return rect ? rect->ScreenRect().Center() : transform()->position();
}

float VirtualJoystick_Move::CanvasScale() const {
    engine::ui::Canvas* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    return canvas ? canvas->scaleFactor() : 1;
}
