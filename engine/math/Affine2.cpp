/*
 * Builds, composes and inverts 2D affine maps stored as two column vectors and a translation.
 */
#include "engine/math/Affine2.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::FromTRS(Vec2 t, float degrees, Vec2 s) {
    float rad = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)).
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A collapsed map, such as one with zero scale, yields the identity.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
