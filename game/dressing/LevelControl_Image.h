#pragma once
#include "engine/scene/Component.h"

// Shows or hides the pictures below it by level: only in `level` (activeOnLevel), or in every level but
// `level`. The objects stay active, so their behaviour and colliders go on.
class LevelControl_Image : public engine::Component {
public:
    bool activeOnLevel = true;
    int level = 1;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
