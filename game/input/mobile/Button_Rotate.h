/*
 * Holds the pressed state of a touch button as a flag that can be polled, mirrored into an
 * animator bool. Both pointer handlers go through SetHolding, so flag and picture change together.
 */
#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {
class Animator;
}

// The touch button held to twirl the umbrella. Reached through Instance() (see VirtualJoystick_Move).
class Button_Rotate : public engine::ui::PointerReceiver {
public:
    static Button_Rotate* Instance();

    bool isHolding = false;
    engine::Ref<engine::Animator> _animator;

    static constexpr const char* kRotate = "Rotate";

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void SetHolding(bool holding);

    static inline engine::Ref<Button_Rotate> instance_;
};
