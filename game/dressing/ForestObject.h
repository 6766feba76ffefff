#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A tree or bush of the forest: its child "Snow" shows in the snowy level.
class ForestObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> snow;

protected:
    void Awake() override;
    void Start() override;
};
