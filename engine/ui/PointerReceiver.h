#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Base of components that take pointer and selection events. The event system sends each event to
// every enabled receiver on the first object, from the one hit upwards through its parents, that has any.
class PointerReceiver : public Component {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Every frame while selected.
    virtual void OnUpdateSelected() {}
    // The confirm action while selected.
    virtual void OnSubmit() {}
};

}  // namespace engine::ui
