#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class VirtualCamera;
}

// Frames the follow camera for the platform: a closer view on phones, and for the first frame an
// offset and screen height by platform, then the common offset.
class Camera_Platform : public engine::Component {
public:
    engine::Vec2 _pcOffset{-1.93f, 0.3f};
    engine::Vec2 _mobileOffset{-1.93f, 0.5f};
    engine::Vec2 _offset{-1.93f, 0};
    engine::Ref<engine::VirtualCamera> virtualCamera;

    static constexpr float kMobileSize = 6;
    static constexpr float kDesktopSize = 6.5f;
    static constexpr float kMobileScreenY = 0.66f;
    static constexpr float kDesktopScreenY = 0.62f;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    long long firstFrame_ = -1;
};
