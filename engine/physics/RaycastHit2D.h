#pragma once
#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;

// The result of a ray cast: empty (collider == nullptr) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
