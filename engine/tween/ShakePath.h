#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// The zig-zag a shake follows: `vibrato` turns per second, each a jump to a fresh offset whose
// direction swings round by about half a turn (give or take `randomness` degrees) and whose size is
// `strength`, shrinking to nothing by the end when `fadeOut`. The last point is the rest position.
// Points are drawn from Random as the shake reaches them, so a long shake costs no memory.
class ShakePath {
public:
    ShakePath(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut);

    // The offset at `progress` in [0, 1] of the shake.
    Vec2 OffsetAt(float progress);
    int pointCount() const { return points_; }

private:
    Vec2 DrawPoint(int index);

    Vec2 strength_;
    float randomness_;
    bool fadeOut_;
    int points_;
    int segment_ = -1;
    float angle_;
    Vec2 from_;
    Vec2 to_;
};

}  // namespace engine
