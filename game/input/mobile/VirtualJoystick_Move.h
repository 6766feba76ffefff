#pragma once
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {
class Animator;
namespace ui {
class RectTransform;
}
}  // namespace engine

// The on-screen walking joystick: a horizontal handle that follows one finger. Its first child is
// the handle. It is a scene manager like the others, reached through Instance(); it cannot take the
// MonoSingleton base because it must be a pointer receiver, so it keeps its own slot the same way.
class VirtualJoystick_Move : public engine::ui::PointerReceiver {
public:
    static VirtualJoystick_Move* Instance();

    engine::Ref<engine::ui::RectTransform> handle;
    engine::Vec2 handleStartPos;
    engine::Vec2 inputVector;  // x in -1..1, y always 0
    float maxRadius = 100;     // handle travel in canvas units
    float playStartThreshold = 0.3f;
    float directionThreshold = 0.8f;
    engine::Ref<engine::Animator> animator;
    std::string stateIdle = "Idle";
    std::string stateLeft = "Left";
    std::string stateRight = "Right";
    int pointerId = -1;
    bool isDragging = false;

    engine::Vec2 InputVector() const { return inputVector; }
    void Reset();

    void Reflect(engine::FieldVisitor& v) override;
    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnDrag(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateAnimation();
    engine::Vec2 ScreenCentre() const;
    float CanvasScale() const;

    static inline engine::Ref<VirtualJoystick_Move> instance_;
};
