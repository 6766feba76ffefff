#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Linear 0..1 RGBA. Opacity is `a`.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA"; returns false and leaves `out` alone on anything else.
    static bool FromHex(const std::string& hex, Color& out);
    std::string ToHex() const;
};

}  // namespace engine
