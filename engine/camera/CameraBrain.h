#pragma once
#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// Drives the Camera on the same object from the virtual cameras of the world: every frame the live
// one (highest priority among those switched on, ties to the one switched on last) places the view.
// When the live one changes the view blends over `defaultBlend` seconds with an ease in and out.
// One brain per world: virtual cameras keep a single state.
class CameraBrain : public Component {
public:
    // Seconds of a hand-over between virtual cameras; 0 cuts.
    float defaultBlend = 0.5f;
    // Use unscaled time, so the view keeps following and blending while the game is paused.
    bool ignoreTimeScale = false;

    // Updates every active brain with this frame's times.
    static void UpdateAll(float scaledDt, float unscaledDt);
    void UpdateBrain(float scaledDt, float unscaledDt);

    // The live virtual camera (the one being blended to during a blend), or null.
    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static VirtualCamera* PickLive();
    void SwitchTo(VirtualCamera* next, const Camera& camera);
    CameraState Blended(CameraState target, float dt, float aspect);

    Ref<VirtualCamera> live_;
    bool hadLive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    Ref<VirtualCamera> from_;  // the outgoing camera, followed while it stays on; empty after a re-blend
    CameraState fromState_;
};

}  // namespace engine
