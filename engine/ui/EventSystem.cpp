/*
 * Turns raw pointer calls into events on PointerReceiver components. Each down, move or up updates
 * the stored Pointer for its id, finds the receiving object by raycast, and sends events through
 * Send, which runs the enabled receivers under HookGuard. The press object is fixed on down and
 * gets the later drag and up events wherever the pointer goes. State is changed before enter, exit
 * and selection events go out, so handlers see the new state.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/HookGuard.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/PointerReceiver.h"

namespace engine::ui {
namespace {

template <class F>
void Send(GameObject* target, const char* hook, F&& call) {
    if (!target) return;
    for (PointerReceiver* r : target->GetComponents<PointerReceiver>())
        if (r->isActiveAndEnabled()) HookGuard::Run(r, hook, [&] { call(*r); });
}

// Climbs from the object hit to the nearest one with an enabled receiver, so a press on a label
// inside a button reaches the button.
GameObject* ReceiverFor(GameObject* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        for (PointerReceiver* r : t->gameObject()->GetComponents<PointerReceiver>())
            if (r->isActiveAndEnabled()) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

PointerEventData EventSystem::Data(int id, const Pointer& p, Vec2 delta) const {
    PointerEventData d;
    d.pointerId = id;
    d.position = p.position;
    d.delta = delta;
    d.pressPosition = p.pressPosition;
    d.dragging = p.dragging;
    d.pointerPress = p.press.get();
    d.pointerEnter = p.hover.get();
    return d;
}

GameObject* EventSystem::ReceiverAt(Vec2 screen) {
    // Raycasts test laid-out rectangles, so the layout is brought up to date first.
    CanvasRenderer::UpdateLayouts();
    return ReceiverFor(CanvasRenderer::Raycast(screen));
}

void EventSystem::SetHover(int id, Pointer& p, GameObject* target) {
    if (p.hover.get() == target) return;
    GameObject* old = p.hover.get();
    // Set before sending, so pointerEnter already names the new object in the exit event too.
    p.hover = target;
    PointerEventData d = Data(id, p, {});
    Send(old, "OnPointerExit", [&](PointerReceiver& r) { r.OnPointerExit(d); });
    Send(target, "OnPointerEnter", [&](PointerReceiver& r) { r.OnPointerEnter(d); });
}

void EventSystem::PointerDown(int pointerId, Vec2 screen) {
    Pointer& p = pointers_[pointerId];
    p.position = p.pressPosition = screen;
    GameObject* target = ReceiverAt(screen);
    SetHover(pointerId, p, target);
    p.down = true;
    p.dragging = false;
    p.press = target;
    PointerEventData d = Data(pointerId, p, {});
    // A press over nothing clears the selection; a press on a receiver leaves any change of
    // selection to others.
    if (!target) SetSelectedGameObject(nullptr);
    Send(target, "OnPointerDown", [&](PointerReceiver& r) { r.OnPointerDown(d); });
}

void EventSystem::PointerMove(int pointerId, Vec2 screen) {
    Pointer& p = pointers_[pointerId];
    Vec2 delta = screen - p.position;
    p.position = screen;
    // A finger that is not down has no hover, unlike the mouse.
    if (p.down || pointerId == kMouse) SetHover(pointerId, p, ReceiverAt(screen));
    GameObject* pressed = p.press.get();
    if (!p.down || !pressed) return;
    // The distance must exceed the threshold: a move of (6, 8) is exactly 10 and starts nothing,
    // (7, 8) does. The move that starts the drag sends OnBeginDrag and OnDrag with the same delta,
    // which covers that move only, not the way since the press.
    if (!p.dragging && (screen - p.pressPosition).Length() > kDragThreshold) {
        p.dragging = true;
        PointerEventData d = Data(pointerId, p, delta);
        Send(pressed, "OnBeginDrag", [&](PointerReceiver& r) { r.OnBeginDrag(d); });
    }
    if (p.dragging) {
        PointerEventData d = Data(pointerId, p, delta);
        Send(pressed, "OnDrag", [&](PointerReceiver& r) { r.OnDrag(d); });
    }
}

void EventSystem::PointerUp(int pointerId, Vec2 screen) {
    Pointer& p = pointers_[pointerId];
    Vec2 delta = screen - p.position;
    p.position = screen;
    GameObject* under = ReceiverAt(screen);
    if (pointerId == kMouse) SetHover(pointerId, p, under);
    GameObject* pressed = p.press.get();
    // Taken before the flags are cleared below, so the up, click and end-drag events still carry
    // the press object and the dragging state.
    PointerEventData d = Data(pointerId, p, delta);
    Send(pressed, "OnPointerUp", [&](PointerReceiver& r) { r.OnPointerUp(d); });
    // A drag released over the object it started on also counts as a click.
    if (pressed && pressed == under) Send(pressed, "OnPointerClick", [&](PointerReceiver& r) { r.OnPointerClick(d); });
    if (p.dragging) Send(pressed, "OnEndDrag", [&](PointerReceiver& r) { r.OnEndDrag(d); });
    p.down = false;
    p.dragging = false;
    p.press.reset();
    if (pointerId != kMouse) {
        // The exit event must go out before the erase, which destroys the entry p refers to.
        SetHover(pointerId, p, nullptr);
        pointers_.erase(pointerId);
    }
}

void EventSystem::Submit() {
    Send(selected_.get(), "OnSubmit", [](PointerReceiver& r) { r.OnSubmit(); });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    selected_ = object;
    Send(old, "OnDeselect", [](PointerReceiver& r) { r.OnDeselect(); });
    Send(object, "OnSelect", [](PointerReceiver& r) { r.OnSelect(); });
}

// Sends no exit, end-drag or deselect events.
void EventSystem::Reset() {
    pointers_.clear();
    selected_.reset();
}

}  // namespace engine::ui
