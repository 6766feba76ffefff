#pragma once
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

// On the main camera: the two markers where vehicles enter and leave, and the view's camera rig.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    engine::Ref<engine::GameObject> leftCreatePosition;
    engine::Ref<engine::GameObject> rightCreatePosition;
    engine::Ref<engine::CameraBrain> brain;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    std::string virtualCameraName = "CM vcam1";

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};
