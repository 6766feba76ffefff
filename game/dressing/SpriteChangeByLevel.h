#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// One prefab for every level with a picture per level: entry 0 is level 1's. All sprite renderers below
// it, its own included, get the picture of the level being played.
class SpriteChangeByLevel : public engine::Component {
public:
    std::vector<std::string> sprites;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
