#pragma once
#include "engine/math/Vec2.h"
#include "engine/ui/PointerReceiver.h"

// Press feedback for touch buttons: the button grows while pressed and shrinks back, on real time
// so it also works while the game is paused.
class Button_Scale : public engine::ui::PointerReceiver {
public:
    engine::Vec2 pressedScale{1.2f, 1.2f};
    float scaleSpeed = 10;
    engine::Vec2 originalScale{1, 1};
    bool isPressed = false;

    void Reflect(engine::FieldVisitor& v) override;
    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
};
