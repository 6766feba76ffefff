#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// What the drawing needs of the main camera: where it looks and how much of the world it shows.
struct CameraView {
    Vec2 position;
    float orthographicSize = 5.4f;  // half the view height in world units (5.4 = 100 px per unit at 1080p)
    Color background{0.43f, 0.51f, 0.59f, 1};
};

}  // namespace engine
