/*
 * Eases the button's scale towards pressedScale while pressed, and back to the scale read in Start
 * otherwise.
 */
#include "game/input/mobile/Button_Scale.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"

HOMEWARD_COMPONENT(Button_Scale);

void Button_Scale::Reflect(engine::FieldVisitor& v) {
    v.Field("pressedScale", pressedScale);
    v.Field("scaleSpeed", scaleSpeed);
}

void Button_Scale::Start() { originalScale = transform()->localScale(); }

void Button_Scale::Update() {
    engine::Vec2 scale = transform()->localScale();
    engine::Vec2 target = isPressed ? pressedScale : originalScale;
    // Share of the remaining gap closed this frame: 0.02 s at speed 10 closes 0.2 of it. From 0.1
    // s on it clamps to 1, so a long frame cannot overshoot.
    float step = std::clamp(engine::Time::unscaledDeltaTime() * scaleSpeed, 0.f, 1.f);
    transform()->SetLocalScale(scale + (target - scale) * step);
}

void Button_Scale::OnPointerDown(const engine::ui::PointerEventData&) { isPressed = true; }

void Button_Scale::OnPointerUp(const engine::ui::PointerEventData&) { isPressed = false; }
