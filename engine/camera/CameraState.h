#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// What a virtual camera asks of the real one: where the view is centred and how tall it is.
struct CameraState {
    Vec2 position;
    float orthographicSize = 5;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vec2::Lerp(a.position, b.position, t),
                a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t};
    }
};

}  // namespace engine
