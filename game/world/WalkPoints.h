#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
}

// The points a scripted walk through a spot follows: its children named "Position...", in tree order.
// A point stands on the pavement (y 0) unless its name also holds "Vertical", which keeps its height.
class WalkPoints {
public:
    static std::vector<engine::Vec2> Collect(engine::GameObject* spot);
};
