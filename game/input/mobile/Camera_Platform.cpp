/*
 * Sets up a virtual camera in three steps and then switches itself off. Awake picks the
 * orthographic size, Start sets a starting offset and the screen height and notes the frame
 * number, and the first Update in a later frame puts _offset in place. The size and screen height
 * stay as they were set.
 */
#include "game/input/mobile/Camera_Platform.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/input/mobile/PlatformManager.h"

HOMEWARD_COMPONENT(Camera_Platform);

void Camera_Platform::Reflect(engine::FieldVisitor& v) {
    v.Field("_pcOffset", _pcOffset);
    v.Field("_mobileOffset", _mobileOffset);
    v.Field("_offset", _offset);
}

void Camera_Platform::Awake() {
    virtualCamera = gameObject()->GetComponent<engine::VirtualCamera>();
    if (!virtualCamera) return;
    virtualCamera->orthographicSize = PlatformManager::MobileDevice() ? kMobileSize : kDesktopSize;
}

void Camera_Platform::Start() {
    firstFrame_ = engine::Time::frameCount();
    if (!virtualCamera) return;
    bool mobile = PlatformManager::MobileDevice();
    virtualCamera->trackedObjectOffset = mobile ? _pcOffset : _mobileOffset;
    virtualCamera->screenY = mobile ? kMobileScreenY : kDesktopScreenY;
}

void Camera_Platform::Update() {
    // The first-frame framing holds for one frame, then the common offset takes over.
    if (engine::Time::frameCount() <= firstFrame_) return;
    if (virtualCamera) virtualCamera->trackedObjectOffset = _offset;
    // Reached with or without a camera, so the component stops updating after this one switch.
    SetEnabled(false);
}
