#pragma once
#include <functional>

#include "engine/camera/CameraState.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// A view the camera brain can hand the real camera to. It is on while the component is enabled and
// its object active; among those that are on, the highest `priority` is live (ties: the one switched
// on last). With a follow target it keeps the target framed and writes its view centre to its own
// transform; without one it holds wherever its transform is.
class VirtualCamera : public Component {
public:
    Ref<GameObject> follow;
    // Added to the target's world position to get the point that is framed.
    Vec2 trackedObjectOffset;
    // Where the framed point sits on screen, 0..1 from the left and from the top (0.5 is the centre,
    // a larger screenY puts the target lower and so shows more above it).
    float screenX = 0.5f;
    float screenY = 0.5f;
    // Seconds to close all but 1% of a gap to the target, per axis; 0 follows hard.
    float xDamping = 0;
    float yDamping = 0;
    float orthographicSize = 5;
    int priority = 10;

    // Moves the view on by `dt` for a camera of that aspect. A damped view stands still at dt 0;
    // a hard one keeps its target framed regardless.
    void UpdateState(float dt, float aspect);
    const CameraState& state() const { return state_; }
    // The next update puts the view on its target at once, skipping damping (after a teleport).
    void SnapToTarget() { tracking_ = false; }
    // Rises every time a virtual camera is switched on; breaks priority ties.
    long long activationOrder() const { return activationOrder_; }
    // Calls `visit` on every virtual camera that is on, without walking the world.
    static void ForEachLive(const std::function<void(VirtualCamera*)>& visit);

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 FramedCentre(float aspect) const;
    Vec2 Damped(Vec2 desired, float dt) const;

    // Damping starts from the confined view, so a view held at a border moves off it at once.
    CameraState state_;
    bool tracking_ = false;
    long long activationOrder_ = 0;
};

}  // namespace engine
