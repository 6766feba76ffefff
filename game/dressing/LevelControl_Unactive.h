#pragma once
#include "engine/scene/Component.h"

// An object that every level shows but one: it switches itself off in that level.
class LevelControl_Unactive : public engine::Component {
public:
    int unactiveLevel = 1;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
