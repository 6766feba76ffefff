#include "engine/render/PictureSizing.h"

#include <algorithm>
#include <cmath>

namespace engine {

PictureSizing::Size PictureSizing::RasterSize(Vec2 native, Vec2 shown) {
    if (native.x <= 0 || native.y <= 0) return {0, 0};
    float factor = std::max(std::abs(shown.x) / native.x, std::abs(shown.y) / native.y);
    factor = std::clamp(factor, 1.f / 16, 8.f);
    float step = std::ceil(std::log2(factor) * 4.f - 1e-3f) / 4.f;
    float scale = std::exp2(step);
    return {std::max(1, static_cast<int>(std::ceil(native.x * scale))), std::max(1, static_cast<int>(std::ceil(native.y * scale)))};
}

}  // namespace engine
