#pragma once
#include "engine/math/Color.h"
#include "engine/ui/PointerReceiver.h"

namespace engine::ui {

class Graphic;

// A control that can be hovered, pressed and selected; it tints its graphic (the Image or Text on
// its object) by state, so the selection is visible when moving with keys or a pad.
class Selectable : public PointerReceiver {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Reflect(FieldVisitor& v) override;
    State state() const;
    bool isHovered() const { return hovers_ > 0; }
    bool isPressed() const { return presses_ > 0; }
    bool isSelected() const { return selected_; }
    // Makes this the event system's current selection.
    void Select();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void ReflectSelectable(FieldVisitor& v);
    void OnDisable() override;
    void LateUpdate() override;

private:
    int hovers_ = 0;
    int presses_ = 0;
    bool selected_ = false;
};

}  // namespace engine::ui
