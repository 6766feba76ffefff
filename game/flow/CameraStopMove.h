#pragma once
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Keeps its virtual camera off until the figure walks past this object's x, and on after.
class CameraStopMove : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> virtualCamera;
    bool wasBeyond = false;

protected:
    void Awake() override;
    void Update() override;
};
