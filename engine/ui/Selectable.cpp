/*
 * Counts the pointers over and on a control, remembers whether it is selected, and derives the
 * visible state from these. The pointer and selection callbacks update the counts and the flag;
 * LateUpdate turns them into a tint for the graphics on the same object.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

HOMEWARD_COMPONENT(Selectable);

void Selectable::ReflectSelectable(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("normalColor", normalColor);
    v.Field("highlightedColor", highlightedColor);
    v.Field("pressedColor", pressedColor);
    v.Field("selectedColor", selectedColor);
    v.Field("disabledColor", disabledColor);
}

void Selectable::Reflect(FieldVisitor& v) { ReflectSelectable(v); }

Selectable::State Selectable::state() const {
    if (!interactable) return State::Disabled;
    // The first match wins. A press shows only while a pointer is also over the control, so
    // dragging off it falls through to Selected or Normal.
    if (presses_ > 0 && hovers_ > 0) return State::Pressed;
    if (hovers_ > 0) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData&) {
    ++presses_;
    if (interactable) Select();
}
// Stops at 0: an up that arrives after OnDisable has cleared the count would otherwise make it
// negative and hide the next press.
void Selectable::OnPointerUp(const PointerEventData&) { presses_ = presses_ > 0 ? presses_ - 1 : 0; }
void Selectable::OnPointerEnter(const PointerEventData&) { ++hovers_; }
void Selectable::OnPointerExit(const PointerEventData&) { hovers_ = hovers_ > 0 ? hovers_ - 1 : 0; }
void Selectable::OnSelect() { selected_ = true; }
void Selectable::OnDeselect() { selected_ = false; }

void Selectable::OnDisable() {
    hovers_ = presses_ = 0;
    // White takes the last state's tint off, as LateUpdate no longer refreshes it while the
    // control is disabled.
    for (Graphic* g : gameObject()->GetComponents<Graphic>()) g->SetStateTint({1, 1, 1, 1});
}

void Selectable::LateUpdate() {
    Color tint = normalColor;
    switch (state()) {
        case State::Highlighted: tint = highlightedColor; break;
        case State::Pressed: tint = pressedColor; break;
        case State::Selected: tint = selectedColor; break;
        case State::Disabled: tint = disabledColor; break;
        default: break;
    }
    // Set on each LateUpdate, not only on a change, so a colour or interactable written from
    // outside shows without a call.
    for (Graphic* g : gameObject()->GetComponents<Graphic>()) g->SetStateTint(tint);
    if (selected_) OnUpdateSelected();
}

}  // namespace engine::ui
