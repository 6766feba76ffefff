/*
 * Turns the direction from the stick's middle to one finger into inputVector and a matching
 * animation. The press claims a pointer id and counts as the first drag; other fingers are ignored
 * until the release resets the stick. How far the finger is from the middle does not matter, only
 * the direction.
 */
#include "game/input/mobile/VirtualJoystick_Umbrella.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ArchivesManager.h"

HOMEWARD_COMPONENT(VirtualJoystick_Umbrella);

namespace {

constexpr float kDeadLength = 0.00001f;

}  // namespace

VirtualJoystick_Umbrella* VirtualJoystick_Umbrella::Instance() {
    if (!instance_) instance_ = engine::World::Get().FindObjectOfType<VirtualJoystick_Umbrella>();
    return instance_.get();
}

void VirtualJoystick_Umbrella::Reflect(engine::FieldVisitor& v) {
    v.Field("playStartThreshold", playStartThreshold);
    engine::ReflectRef(v, "animator", animator, "Animator");
}

void VirtualJoystick_Umbrella::Awake() {
    instance_ = this;
    const auto& children = transform()->children();
    if (!children.empty()) handle = children.front()->gameObject();
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

// Disabling the stick in mid-drag may leave no release to wait for, so the hold ends here. Without
// this, OnPointerDown would refuse every new finger.
void VirtualJoystick_Umbrella::OnDisable() {
    isDragging = false;
    inputVector = {};
}

void VirtualJoystick_Umbrella::OnPointerDown(const engine::ui::PointerEventData& eventData) {
    if (isDragging) return;
    isDragging = true;
    pointerId = eventData.pointerId;
    OnDrag(eventData);
}

void VirtualJoystick_Umbrella::OnDrag(const engine::ui::PointerEventData& eventData) {
    if (!isDragging || eventData.pointerId != pointerId) return;
    UpdateDirection(eventData.position);
}

void VirtualJoystick_Umbrella::OnPointerUp(const engine::ui::PointerEventData& eventData) {
    if (isDragging && eventData.pointerId == pointerId) Reset();
}

void VirtualJoystick_Umbrella::UpdateDirection(engine::Vec2 screenPosition) {
    // Measured from the middle of the stick's picture, wherever the layout puts its pivot.
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    engine::Vec2 d = screenPosition - (rect ? rect->ScreenRect().Center() : transform()->position());
    d.y = -d.y;  // screen y points down, the joystick's up
    // A finger 30 right of and 40 below the middle gives (30, -40), then (0.6, -0.8), then (1.8,
    // -2.4). At the exact middle there is no direction to normalize, so the vector is zero.
    inputVector = d.Length() <= kDeadLength ? engine::Vec2{} : d.Normalized() * kVectorLength;
    UpdateAnimation();
}

void VirtualJoystick_Umbrella::UpdateAnimation() {
    float t = playStartThreshold;
    // A vector of length 3 has at least one axis of about 2.12, so with the default threshold only
    // the zero vector ends here. Down is tested before the sides, so (1.8, -2.4) plays down.
    // Sideways states need a level above 1; before that the stick shows idle.
    if (std::abs(inputVector.x) < t && std::abs(inputVector.y) < t) Play(stateIdle);
    else if (inputVector.y < -t) Play(stateDown);
    else if (ArchivesManager::CurrentLevel() > 1) Play(inputVector.x > 0 ? stateRight : stateLeft);
    else Play(stateIdle);
}

void VirtualJoystick_Umbrella::Reset() {
    isDragging = false;
    pointerId = -1;
    inputVector = {};
    Play(stateIdle);
}

void VirtualJoystick_Umbrella::ForwardGuide(bool isTure) { Play(isTure ? kForwardGuide : stateIdle); }

void VirtualJoystick_Umbrella::Play(const std::string& state) {
    if (animator) animator->Play(state);
}
