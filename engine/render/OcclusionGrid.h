#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The screen in square cells, each marked once something opaque drawn later covers every pixel of it.
// Filled front to back before a frame is drawn, so pictures beneath skip the cells they cannot show.
// Cells sit on whole pixels, so no pixel centre lies on a cell's edge.
class OcclusionGrid {
public:
    static constexpr int kCell = 16;  // pixels

    void Reset(int width, int height);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool Covered(int column, int row) const { return cells_[static_cast<size_t>(row * columns_ + column)] != 0; }
    void Cover(int column, int row) {
        uint8_t& cell = cells_[static_cast<size_t>(row * columns_ + column)];
        covered_ += cell == 0;
        cell = 1;
    }
    // Every cell covered: nothing drawn before the covering pictures can show.
    bool AllCovered() const { return covered_ == cells_.size() && !cells_.empty(); }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> cells_;
    size_t covered_ = 0;
};

}  // namespace engine
