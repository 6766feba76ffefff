#pragma once
#include <utility>
#include <vector>

namespace engine {

// The cells of a picture's box that must be drawn, grouped into a few rectangles that never overlap
// (a pixel drawn twice would blend twice). Quads cost a CPU rasteriser as well as pixels, so a
// rectangle takes in a few cells that show nothing (see-through, or covered later by something
// opaque) rather than split: a row bridges gaps narrower than kTakeIn cells, and a piece grows down into
// a row whose run of cells overlaps it and ends within kTakeIn cells, all told, of its own edges.
// A blocked cell is never taken in: a piece copied without blending must not reach a see-through one.
class ShownCells {
public:
    // Columns [first, end) and rows [top, bottom) of cells.
    struct Piece {
        int first;
        int end;
        int top;
        int bottom;
    };
    static constexpr int kTakeIn = 3;

    void Reset(int columns, int rows);
    void Show(int column, int row) { shown_[Index(column, row)] = kShown; }
    void Block(int column, int row) { shown_[Index(column, row)] = kBlocked; }
    // Every shown cell lands in exactly one piece; no piece reaches outside the box.
    const std::vector<Piece>& Group();

private:
    static constexpr char kShown = 1;
    static constexpr char kBlocked = 2;
    int Index(int column, int row) const { return row * columns_ + column; }
    // Runs of shown cells along a row, bridging short gaps.
    void RowRuns(int row);
    // How many columns a piece would widen by to reach down over [first, end) of `row`; -1 when
    // they do not overlap or it would cover a cell another piece draws.
    int WidenBy(int piece, int first, int end, int row) const;
    void Own(int piece);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<char> shown_;  // kShown, kBlocked or 0
    std::vector<int> owner_;   // piece drawing each cell, -1 for none
    std::vector<std::pair<int, int>> runs_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
