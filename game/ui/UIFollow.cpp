/*
 * SetTarget places the element and shows it, and Update moves it each frame while there is a
 * target. Follow turns the target's world position into screen pixels, adds the offset and
 * converts the result to the parent's local space.
 */
#include "game/ui/UIFollow.h"

#include "engine/serial/FieldVisitor.h"
#include "engine/ui/UiProjection.h"

HOMEWARD_COMPONENT(UIFollow);

void UIFollow::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "target", target, "GameObject");
    v.Field("offset", offset);
}

void UIFollow::SetTarget(engine::GameObject* value) {
    target = value;
    OnSetTarget();
}

void UIFollow::OnSetTarget() {
    rectTrans = gameObject()->GetComponent<engine::ui::RectTransform>();
    // Placed before it is shown, so it does not appear at its old position first.
    Follow();
    gameObject()->SetActive(true);
}

void UIFollow::Update() {
    if (target) Follow();
}

// Screen pixels have y down; the offset is written y up, as on the canvas.
void UIFollow::Follow() {
    if (!target) return;
    engine::Vec2 screen = engine::ui::UiProjection::WorldToScreenPoint(target->transform()->position());
    screen.x += offset.x;
    // An offset of 50 at screen height 400 gives 350, which is higher up.
    screen.y -= offset.y;
    engine::Transform* parent = transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rectTrans && parentRect)
        rectTrans->anchoredPosition = engine::ui::UiProjection::ScreenToLocal(*parentRect, screen);
}
