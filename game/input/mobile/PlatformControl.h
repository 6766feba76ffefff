#pragma once
#include "engine/scene/Component.h"
#include "game/input/mobile/PlatformType.h"

// Keeps its object only on the platform it is meant for.
class PlatformControl : public engine::Component {
public:
    PlatformType type = PlatformType::Mobile;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
