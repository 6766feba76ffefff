#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Built from translate * rotate * scale.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 FromTRS(Vec2 t, float degrees, Vec2 s);
    Affine2 operator*(const Affine2& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

}  // namespace engine
