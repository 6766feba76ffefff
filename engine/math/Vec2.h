/*
 * Small value type for 2D float arithmetic; operators work per component and return new values,
 * apart from the compound assignments, which change the vector in place.
 */
#pragma once
#include <cmath>

namespace engine {

// A point or direction in world units (or pixels, in UI space).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison with no tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when `o` points counterclockwise from this vector with y up: (1,0) and (0,1) give
    // 1.
    constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
    Vec2 Normalized() const {
        float len = Length();
        // Near-zero lengths give the zero vector instead of a division; Physics2D::Raycast relies
        // on that to reject such directions.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    // `t` is not clamped, so 2 lands beyond `b`.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

}  // namespace engine
