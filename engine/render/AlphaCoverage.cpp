/*
 * Answers visibility and opacity questions about texel rectangles without rereading pixels. The
 * constructor flags each block and sums the flags into two tables; a query widens its rectangle to
 * whole blocks, then Count takes the sum from table corners.
 */
#include "engine/render/AlphaCoverage.h"

#include <algorithm>

namespace engine {

// Block counts round up, so a 10-texel width gives 3 blocks, the last judged by its 2 real columns
// alone.
AlphaCoverage::AlphaCoverage(int width, int height, const uint32_t* pixels, int pitch)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      blocksX_((width_ + kBlock - 1) / kBlock),
      blocksY_((height_ + kBlock - 1) / kBlock) {
    std::vector<uint8_t> anyVisible(static_cast<size_t>(blocksX_ * blocksY_), 0);
    std::vector<uint8_t> allOpaque(static_cast<size_t>(blocksX_ * blocksY_), 1);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            uint32_t alpha = row[x] >> 24;
            size_t block = static_cast<size_t>((y / kBlock) * blocksX_ + x / kBlock);
            if (alpha != 0) anyVisible[block] = 1;
            if (alpha != 255) allOpaque[block] = 0;
        }
    }
    // The extra row and column stay zero, so the sums below need no edge checks.
    const size_t stride = static_cast<size_t>(blocksX_ + 1);
    visible_.assign(stride * static_cast<size_t>(blocksY_ + 1), 0);
    opaque_.assign(visible_.size(), 0);
    for (int by = 0; by < blocksY_; ++by) {
        for (int bx = 0; bx < blocksX_; ++bx) {
            size_t block = static_cast<size_t>(by * blocksX_ + bx);
            size_t at = (by + 1) * stride + bx + 1;
            visible_[at] = static_cast<uint16_t>(anyVisible[block] + visible_[at - 1] + visible_[at - stride] -
                                                 visible_[at - stride - 1]);
            opaque_[at] = static_cast<uint16_t>(allOpaque[block] + opaque_[at - 1] + opaque_[at - stride] -
                                                opaque_[at - stride - 1]);
        }
    }
}

// Each clamped range keeps at least one texel, so bx1 > bx0 and Count never divides by zero. In a
// picture 10 wide, x from 20 to 30 becomes 9 to 10, which is block 2.
void AlphaCoverage::Blocks(int x0, int y0, int x1, int y1, int& bx0, int& by0, int& bx1, int& by1) const {
    x0 = std::clamp(x0, 0, width_ - 1);
    y0 = std::clamp(y0, 0, height_ - 1);
    x1 = std::clamp(x1, x0 + 1, width_);
    y1 = std::clamp(y1, y0 + 1, height_);
    bx0 = x0 / kBlock;
    by0 = y0 / kBlock;
    bx1 = (x1 + kBlock - 1) / kBlock;
    by1 = (y1 + kBlock - 1) / kBlock;
}

uint32_t AlphaCoverage::Count(const std::vector<uint16_t>& table, int bx0, int by0, int bx1, int by1) const {
    const size_t stride = static_cast<size_t>(blocksX_ + 1);
    // Keeps a band's count within 16 bits: 300 blocks across allow 218 rows, or 65400 blocks.
    const int band = std::max(1, 65535 / (bx1 - bx0));
    uint32_t count = 0;
    for (int top = by0; top < by1; top += band) {
        const size_t bottom = static_cast<size_t>(std::min(by1, top + band));
        const size_t row = static_cast<size_t>(top);
        // The cast undoes wrapping: a true sum of 65600 is stored as 64, and 64 - 65500 becomes
        // 100 again.
        count += static_cast<uint16_t>(table[bottom * stride + bx1] - table[row * stride + bx1] -
                                       table[bottom * stride + bx0] + table[row * stride + bx0]);
    }
    return count;
}

bool AlphaCoverage::AnyVisible(int x0, int y0, int x1, int y1) const {
    int bx0, by0, bx1, by1;
    Blocks(x0, y0, x1, y1, bx0, by0, bx1, by1);
    return Count(visible_, bx0, by0, bx1, by1) > 0;
}

bool AlphaCoverage::AllOpaque(int x0, int y0, int x1, int y1) const {
    int bx0, by0, bx1, by1;
    Blocks(x0, y0, x1, y1, bx0, by0, bx1, by1);
    return Count(opaque_, bx0, by0, bx1, by1) == static_cast<uint32_t>((bx1 - bx0) * (by1 - by0));
}

}  // namespace engine
