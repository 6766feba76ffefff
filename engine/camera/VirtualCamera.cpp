/*
 * Works out where a virtual camera's view should be: the framed target, then damping, then the
 * confiner, with the result kept in state_. The next damped step starts from that stored result.
 * Switching a camera on stamps it with a rising number and puts it in the list that ForEachLive
 * walks.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraConfiner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(VirtualCamera);

namespace {

long long activations = 0;

// The share of the remaining gap closed in `dt` so that 1% is left after `damping` seconds,
// whatever the frame rate.
float DampFactor(float dt, float damping) {
    // Tested before dt, so an undamped axis still follows at dt 0 and the division below never
    // sees zero.
    if (damping <= 0) return 1;
    if (dt <= 0) return 0;
    // With damping 1 and dt 0.5 this is 1 - 0.1, so 90% of the gap closes.
    return 1 - std::pow(0.01f, dt / damping);
}

LiveList<VirtualCamera>& Live() {
    static LiveList<VirtualCamera> live;
    return live;
}

}  // namespace

void VirtualCamera::ForEachLive(const std::function<void(VirtualCamera*)>& visit) {
    Live().ForEach([&](VirtualCamera* v) {
        if (!v->gameObject()->destroyed()) visit(v);
    });
}

void VirtualCamera::OnEnable() {
    activationOrder_ = ++activations;
    Live().Add(this);
}

void VirtualCamera::OnDisable() { Live().Remove(this); }

Vec2 VirtualCamera::FramedCentre(float aspect) const {
    const Vec2 tracked = follow->transform()->position() + trackedObjectOffset;
    const float height = orthographicSize * 2;
    const float width = height * aspect;
    // The centre moves opposite to the wanted offset: size 5, aspect 2 and screenX 0.75 put it 5
    // units left of the target.
    return tracked - Vec2{(screenX - 0.5f) * width, (0.5f - screenY) * height};
}

Vec2 VirtualCamera::Damped(Vec2 desired, float dt) const {
    const Vec2 gap = desired - state_.position;
    return state_.position + Vec2{gap.x * DampFactor(dt, xDamping), gap.y * DampFactor(dt, yDamping)};
}

void VirtualCamera::UpdateState(float dt, float aspect) {
    Vec2 centre = transform()->position();
    if (follow) {
        const Vec2 desired = FramedCentre(aspect);
        // The first update after SnapToTarget has no view worth damping from and jumps.
        centre = tracking_ ? Damped(desired, dt) : desired;
    }
    tracking_ = true;
    if (auto* confiner = gameObject()->GetComponent<CameraConfiner>(); confiner && confiner->enabled())
        centre = confiner->Confine(centre, orthographicSize, aspect);
    state_ = {centre, orthographicSize};
    // Without a target the transform is the input, so a confined centre is not written back over
    // it.
    if (follow) transform()->SetPosition(state_.position);
}

void VirtualCamera::Reflect(FieldVisitor& v) {
    ReflectRef(v, "follow", follow, "GameObject");
    v.Field("trackedObjectOffset", trackedObjectOffset);
    v.Field("screenX", screenX);
    v.Field("screenY", screenY);
    v.Field("xDamping", xDamping);
    v.Field("yDamping", yDamping);
    v.Field("orthographicSize", orthographicSize);
    v.Field("priority", priority);
}

}  // namespace engine
