/*
 * Each update picks the virtual camera with the highest priority, moves it on and copies its
 * centre and size to the Camera on the brain's own object. UpdateAll finds the brains through a
 * list that OnEnable and OnDisable keep. A new pick goes through SwitchTo, which stores the view
 * to start from, and Blended then mixes that with the new camera's state until the blend time is
 * up.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(CameraBrain);

namespace {

// Flat at both ends, so a blend starts and stops gently: t = 0.25 gives 0.0625 * 2.5, about 0.16.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

LiveList<CameraBrain>& Live() {
    static LiveList<CameraBrain> live;
    return live;
}

}  // namespace

void CameraBrain::UpdateAll(float scaledDt, float unscaledDt) {
    Live().ForEach([&](CameraBrain* brain) {
        if (!brain->gameObject()->destroyed()) brain->UpdateBrain(scaledDt, unscaledDt);
    });
}

void CameraBrain::OnEnable() { Live().Add(this); }

void CameraBrain::OnDisable() { Live().Remove(this); }

VirtualCamera* CameraBrain::PickLive() {
    VirtualCamera* best = nullptr;
    VirtualCamera::ForEachLive([&](VirtualCamera* v) {
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    });
    return best;
}

void CameraBrain::UpdateBrain(float scaledDt, float unscaledDt) {
    Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera) return;
    const float dt = ignoreTimeScale ? unscaledDt : scaledDt;
    const float aspect = camera->aspect();

    VirtualCamera* next = PickLive();
    // If live_ already reads null and nothing is picked, the pointers match; hadLive_ still forces
    // one switch, which ends a running blend.
    if (next != live_.get() || (next == nullptr && hadLive_)) SwitchTo(next, *camera);
    hadLive_ = next != nullptr;
    if (!next) return;

    next->UpdateState(dt, aspect);
    const CameraState out = blending_ ? Blended(next->state(), dt, aspect) : next->state();
    camera->transform()->SetPosition(out.position);
    camera->orthographicSize = out.orthographicSize;
}

void CameraBrain::SwitchTo(VirtualCamera* next, const Camera& camera) {
    // Without an earlier live camera there is no view to leave, so the first pick cuts.
    const bool blend = hadLive_ && next && defaultBlend > 0;
    // A hand-over during a blend starts from where the view is now; the old pair is dropped.
    from_ = blend && !blending_ ? live_.get() : nullptr;
    // Read from the real camera, so it holds the mixed view when a blend is cut short.
    fromState_ = {camera.transform()->position(), camera.orthographicSize};
    blending_ = blend;
    blendElapsed_ = 0;
    blendDuration_ = defaultBlend;
    live_ = next;
    if (next) next->SnapToTarget();
}

CameraState CameraBrain::Blended(CameraState target, float dt, float aspect) {
    // Once the outgoing camera is off, fromState_ keeps its last view and the blend goes on from
    // there.
    if (from_ && from_->isActiveAndEnabled()) {
        from_->UpdateState(dt, aspect);
        fromState_ = from_->state();
    }
    blendElapsed_ += dt;
    // The divisor is above zero, since SwitchTo starts a blend only for a positive defaultBlend.
    const float t = blendElapsed_ / blendDuration_;
    if (t >= 1) {
        blending_ = false;
        from_.reset();
        return target;
    }
    return CameraState::Lerp(fromState_, target, EaseInOut(t));
}

void CameraBrain::Reflect(FieldVisitor& v) {
    v.Field("defaultBlend", defaultBlend);
    v.Field("ignoreTimeScale", ignoreTimeScale);
}

}  // namespace engine
