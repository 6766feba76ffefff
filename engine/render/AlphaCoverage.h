#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Where a picture is see-through, kept in 4x4 texel blocks: whether a rectangle of texels holds
// any visible texel (so drawing it can be skipped when not), and whether every texel in it is
// fully opaque (so whatever lies beneath need not be drawn). Answers are conservative: a block
// counts as visible when any of its texels is, and as opaque only when all of them are.
// The block counts are summed in 16 bits, wrapping: a difference of sums is still exact for any
// rectangle of fewer than 65536 blocks, and larger ones are counted in bands of rows that small.
// Every picture holds one (two tables, an eighth of its pixels' bytes at 32 bits, a sixteenth at 16).
class AlphaCoverage {
public:
    static constexpr int kBlock = 4;

    // `pixels` are 32-bit with alpha in the top byte; `pitch` counts pixels per row.
    AlphaCoverage(int width, int height, const uint32_t* pixels, int pitch);

    // Texel rectangles [x0, x1) x [y0, y1), clamped to the picture (its edge texels repeat outside).
    bool AnyVisible(int x0, int y0, int x1, int y1) const;
    bool AllOpaque(int x0, int y0, int x1, int y1) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    // Sum of the flagged blocks in [bx0, bx1) x [by0, by1) of a summed-area table.
    uint32_t Count(const std::vector<uint16_t>& table, int bx0, int by0, int bx1, int by1) const;
    void Blocks(int x0, int y0, int x1, int y1, int& bx0, int& by0, int& bx1, int& by1) const;

    int width_;
    int height_;
    int blocksX_;
    int blocksY_;
    std::vector<uint16_t> visible_;  // summed-area tables over blocks, (blocksX_+1) x (blocksY_+1)
    std::vector<uint16_t> opaque_;
};

}  // namespace engine
