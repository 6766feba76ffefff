#pragma once
#include <vector>

#include "engine/math/Vec2.h"

// A curve from leg progress to speed, given as (progress, speed) keys in rising progress order
// and read linearly between them; before the first key and after the last it holds their value.
class SpeedCurve {
public:
    std::vector<engine::Vec2> keys;

    float Evaluate(float progress) const;
};
