#pragma once
#include "engine/scene/Component.h"

// One layer of a parallax background: factor 1 keeps its place on screen, 0 its place in the world.
class ParallaxLayer : public engine::Component {
public:
    float parallaxFactor = 0;

    void Reflect(engine::FieldVisitor& v) override;
    void Move(float delta);
};
