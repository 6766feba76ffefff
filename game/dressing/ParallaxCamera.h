#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

// On the main camera: tells the parallax backgrounds how far the camera moved since the last frame.
class ParallaxCamera : public engine::Component {
public:
    // Called with the camera's movement as (old x - new x).
    std::vector<std::function<void(float)>> onCameraTranslate;
    float oldPosition = 0;

protected:
    void Awake() override;
    void Update() override;
};
