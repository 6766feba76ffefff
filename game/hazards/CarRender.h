#pragma once
#include "engine/scene/Component.h"

// Sits on a vehicle's drawn child. The moment the drawing comes into the camera's view, the warning sign
// on the side the vehicle came from has done its work and goes off.
class CarRender : public engine::Component {
protected:
    void Update() override;

private:
    bool InView();

    bool seen_ = false;
};
