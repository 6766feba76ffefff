#pragma once
#include "engine/scene/Component.h"

// Lets what lies under a UI picture show through it: the image on this object is drawn at `alpha`.
class TransparentOverlap_UI : public engine::Component {
public:
    float alpha = 0.5f;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
