#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// Axis-aligned rectangle: `min` is the bottom-left corner in world space, top-left in screen space.
struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size * 0.5f; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
