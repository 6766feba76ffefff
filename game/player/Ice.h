#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Marks an icy area (tagged "Ice"); the figure slides while on it. The markers are level data.
class Ice : public engine::Component {
public:
    engine::Ref<engine::GameObject> leftEdge;
    engine::Ref<engine::GameObject> rightEdge;
    engine::Ref<engine::GameObject> leftPoint;
    engine::Ref<engine::GameObject> rightPoint;

    void Reflect(engine::FieldVisitor& v) override;
};
