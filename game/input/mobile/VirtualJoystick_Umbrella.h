#pragma once
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {
class Animator;
}

// The on-screen umbrella joystick: the direction from its centre to one finger, scaled to length 3,
// picks the pose. The handle does not move. Reached through Instance() (see VirtualJoystick_Move).
class VirtualJoystick_Umbrella : public engine::ui::PointerReceiver {
public:
    static VirtualJoystick_Umbrella* Instance();

    engine::Ref<engine::GameObject> handle;
    engine::Vec2 inputVector;  // y up
    bool isDragging = false;
    int pointerId = -1;
    float playStartThreshold = 0.7f;  // per axis, for poses and the animation
    engine::Ref<engine::Animator> animator;
    std::string stateIdle = "Idle";
    std::string stateDown = "Down";
    std::string stateLeft = "Left";
    std::string stateRight = "Right";

    static constexpr float kVectorLength = 3;
    static constexpr const char* kForwardGuide = "ForwardGuide";

    engine::Vec2 InputVector() const { return inputVector; }
    void Reset();
    // The hint that asks for the forward pose.
    void ForwardGuide(bool isTure);

    void Reflect(engine::FieldVisitor& v) override;
    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnDrag(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void UpdateDirection(engine::Vec2 screenPosition);
    void UpdateAnimation();
    void Play(const std::string& state);

    static inline engine::Ref<VirtualJoystick_Umbrella> instance_;
};
