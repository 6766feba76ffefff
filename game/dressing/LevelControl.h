#pragma once
#include "engine/scene/Component.h"

// An object that belongs to one level only: it switches itself off in every other.
class LevelControl : public engine::Component {
public:
    int activeLevel = 1;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
