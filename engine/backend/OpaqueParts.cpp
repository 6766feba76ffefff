/*
 * Sorts the part of a blitted picture that is on the output into boxes to copy and boxes to blend.
 * Split lays a grid over that part, Texels finds the texels behind each cell, and the coverage's
 * answer is noted in kind_. Group then joins neighbouring cells of one kind into larger boxes.
 * CellBox and Group read the fields Split sets, so these hold only for the latest Split.
 */
#include "engine/backend/OpaqueParts.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

// With 64 pixels drawn from 32 texels, pixels 0 to 32 give texels -1 to 17, or 15 to 33 when
// flipped. The margin can thus reach past the source on either side.
void OpaqueParts::Texels(int from, int to, int drawn, float first, float span, bool flip, int& t0, int& t1) {
    const float a0 = static_cast<float>(from) / static_cast<float>(drawn),
                b0 = static_cast<float>(to) / static_cast<float>(drawn);
    const float a = flip ? 1 - b0 : a0, b = flip ? 1 - a0 : b0;
    t0 = static_cast<int>(std::floor(first + a * span)) - 1;
    t1 = static_cast<int>(std::ceil(first + b * span)) + 1;
}

void OpaqueParts::Split(const AlphaCoverage& coverage, const Source& source, int x0, int y0, int x1, int y1, int atX,
                        int atY) {
    opaque_.clear();
    blended_.clear();
    if (x0 >= x1 || y0 >= y1) return;
    x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1, atX_ = atX, atY_ = atY;
    // Integer division rounds down only for non-negative values, hence the condition on the
    // position. For x0 = 0, x1 = 50 and atX = 20 there are three columns: pixels 0 to 12, 12 to 44
    // and 44 to 50.
    c0_ = (x0 + atX) / kCell, r0_ = (y0 + atY) / kCell;
    columns_ = (x1 + atX + kCell - 1) / kCell - c0_, rows_ = (y1 + atY + kCell - 1) / kCell - r0_;
    kind_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    for (int r = 0; r < rows_; ++r) {
        const Box row = CellBox(0, 1, r);
        int ty0, ty1;
        Texels(row.y, row.y + row.h, source.drawnHeight, source.y, source.height, source.flipY, ty0, ty1);
        for (int c = 0; c < columns_; ++c) {
            const Box cell = CellBox(c, c + 1, r);
            int tx0, tx1;
            Texels(cell.x, cell.x + cell.w, source.drawnWidth, source.x, source.width, source.flipX, tx0, tx1);
            char& kind = kind_[static_cast<size_t>(r * columns_ + c)];
            // Opaque is asked first, since an opaque cell is visible too. A cell that is neither
            // keeps the 0 it was assigned.
            if (coverage.AllOpaque(tx0, ty0, tx1, ty1)) kind = 2;
            else if (coverage.AnyVisible(tx0, ty0, tx1, ty1)) kind = 1;
        }
    }
    Group(2, opaque_);
    Group(1, blended_);
}

// Runs of cells of one kind along each row, a run carried down while the row below repeats it.
void OpaqueParts::Group(char kind, std::vector<Box>& out) const {
    // Indices into `out`, because pointers would not survive its growth.
    std::vector<int> open, next;  // boxes reaching down to the row above, and to this one
    for (int r = 0; r < rows_; ++r) {
        next.clear();
        for (int c = 0; c < columns_;) {
            if (kind_[static_cast<size_t>(r * columns_ + c)] != kind) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns_ && kind_[static_cast<size_t>(r * columns_ + end)] == kind) ++end;
            const Box cells = CellBox(c, end, r);
            // Only a run with the same left edge and width extends a box; a wider or narrower one
            // starts its own.
            auto same = std::find_if(open.begin(), open.end(), [&](int i) {
                return out[static_cast<size_t>(i)].x == cells.x && out[static_cast<size_t>(i)].w == cells.w;
            });
            if (same != open.end()) {
                out[static_cast<size_t>(*same)].h += cells.h;
                next.push_back(*same);
            } else {
                next.push_back(static_cast<int>(out.size()));
                out.push_back(cells);
            }
            c = end;
        }
        // Boxes not continued in this row drop out here, so none can resume below a gap.
        std::swap(open, next);
    }
}

OpaqueParts::Box OpaqueParts::CellBox(int first, int end, int row) const {
    const int x = std::max(x0_, (c0_ + first) * kCell - atX_), y = std::max(y0_, (r0_ + row) * kCell - atY_);
    return {x, y, std::min(x1_, (c0_ + end) * kCell - atX_) - x, std::min(y1_, (r0_ + row + 1) * kCell - atY_) - y};
}

}  // namespace engine::backend
