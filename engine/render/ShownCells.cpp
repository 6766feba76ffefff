/*
 * Turns a grid of marked cells into rectangles, working from the top row down. The caller sets the
 * grid size with Reset, marks cells, then calls Group. For each row Group has RowRuns find the
 * runs, asks WidenBy which piece from the row above can take each one in most cheaply, and records
 * the result with Own so that later pieces keep clear of it.
 */
#include "engine/render/ShownCells.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

// Negative counts become zero, which gives an empty grid and no pieces. Marks from the last use
// are wiped.
void ShownCells::Reset(int columns, int rows) {
    columns_ = std::max(0, columns);
    rows_ = std::max(0, rows);
    shown_.assign(static_cast<size_t>(columns_ * rows_), 0);
}

void ShownCells::RowRuns(int row) {
    runs_.clear();
    int first = -1, last = -1;
    for (int c = 0; c < columns_; ++c) {
        const char cell = shown_[Index(c, row)];
        // A run ends before a blocked cell whatever the gap, so bridging never crosses one.
        if (cell == kBlocked && first >= 0) {
            runs_.emplace_back(first, last + 1);
            first = -1;
        }
        if (cell != kShown) continue;
        // With kTakeIn at 3, shown cells 0 and 3 make one run [0, 4), while 0 and 4 make two, [0,
        // 1) and [4, 5).
        if (first >= 0 && c - last > kTakeIn) {
            runs_.emplace_back(first, last + 1);
            first = -1;
        }
        if (first < 0) first = c;
        last = c;
    }
    if (first >= 0) runs_.emplace_back(first, last + 1);
}

int ShownCells::WidenBy(int piece, int first, int end, int row) const {
    const Piece& p = pieces_[static_cast<size_t>(piece)];
    if (end <= p.first || p.end <= first) return -1;
    const int a = std::min(p.first, first), b = std::max(p.end, end);
    // The rows the piece spans widen to [a, b), and the new row is drawn over [a, b) too.
    for (int r = p.top; r <= row; ++r)
        for (int c = a; c < b; ++c) {
            const int owner = owner_[Index(c, r)];
            if (owner == piece || (r == row && c >= first && c < end)) continue;
            // Outside the piece and the run, a cell may be taken in only when it is unmarked and
            // nobody's. This also refuses a shown cell of a later run in the same row, which would
            // otherwise be drawn twice.
            if (owner >= 0 || shown_[Index(c, r)]) return -1;
        }
    // Both edges count, whichever side has to give: piece [2, 6) and run [3, 8) cost 1 + 2 = 3,
    // the most Group accepts.
    return std::abs(p.first - first) + std::abs(p.end - end);
}

void ShownCells::Own(int piece) {
    const Piece& p = pieces_[static_cast<size_t>(piece)];
    // The whole rectangle is marked again, since widening adds cells to its earlier rows too.
    for (int r = p.top; r < p.bottom; ++r)
        for (int c = p.first; c < p.end; ++c) owner_[Index(c, r)] = piece;
}

const std::vector<ShownCells::Piece>& ShownCells::Group() {
    pieces_.clear();
    owner_.assign(shown_.size(), -1);
    std::vector<int> open, stillOpen;  // pieces that reach the row above, then this one
    for (int r = 0; r < rows_; ++r) {
        RowRuns(r);
        for (auto [first, end] : runs_) {
            int best = -1, bestWidening = kTakeIn + 1;
            // Only pieces that reached the row above are tried, so a piece never jumps over a row;
            // on a tie the first one tried keeps the run.
            for (int i : open) {
                int widening = WidenBy(i, first, end, r);
                if (widening >= 0 && widening < bestWidening) {
                    best = i;
                    bestWidening = widening;
                }
            }
            if (best < 0) {
                pieces_.push_back({first, end, r, r + 1});
                best = static_cast<int>(pieces_.size()) - 1;
            } else {
                Piece& p = pieces_[static_cast<size_t>(best)];
                p = {std::min(p.first, first), std::max(p.end, end), p.top, r + 1};
            }
            Own(best);
            if (std::find(stillOpen.begin(), stillOpen.end(), best) == stillOpen.end()) stillOpen.push_back(best);
        }
        std::swap(open, stillOpen);
        stillOpen.clear();
    }
    return pieces_;
}

}  // namespace engine
