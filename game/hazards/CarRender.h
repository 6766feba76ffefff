#pragma once
#include <string>

#include "engine/scene/Component.h"

// Sits on a vehicle's drawn child. The moment the drawing comes into the camera's view, the warning sign
// on the side the vehicle came from has done its work and goes off, and the vehicle is heard coming by.
class CarRender : public engine::Component {
public:
    std::string passSound;       // every vehicle of the template, "" for none ("CarPass")
    std::string sometimesSound;  // every `sometimesEvery`-th vehicle that carries it, the first included ("Horn")
    int sometimesEvery = 0;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    bool InView();
    void PlayPass();

    bool seen_ = false;
};
