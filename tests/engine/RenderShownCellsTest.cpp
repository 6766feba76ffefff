/*
 * Draws small character masks, has the grid group their shown cells into rectangular pieces, and
 * checks the result cell by cell. One helper loads a mask and returns the pieces; another counts
 * how often each cell is covered. The hand-drawn shapes also limit the number of pieces, while the
 * random masks check coverage alone.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/ShownCells.h"

using engine::ShownCells;

namespace {

// Rows of a mask: '#' a cell that shows, '.' one that does not, 'x' one no piece may take in.
const std::vector<ShownCells::Piece>& Group(ShownCells& cells, const std::vector<std::string>& rows) {
    // The first row sets the width, so a mask needs at least one row and all its rows the same
    // length.
    cells.Reset(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == '#') cells.Show(static_cast<int>(c), static_cast<int>(r));
            if (rows[r][c] == 'x') cells.Block(static_cast<int>(c), static_cast<int>(r));
        }
    // The result is a reference, so callers keep `cells` alive while they read the pieces.
    return cells.Group();
}

// Every shown cell lies in exactly one piece, and every piece lies inside the box: a cell drawn
// twice would blend its see-through pixels twice.
void ExpectExactCover(const std::vector<std::string>& rows, const std::vector<ShownCells::Piece>& pieces) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::vector<int> times(static_cast<size_t>(w * h), 0);
    for (const ShownCells::Piece& p : pieces) {
        // `end` and `bottom` are exclusive. This check must come before the counting, since a
        // piece outside the box would index past `times`; on failure it leaves only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(0 <= p.first && p.first < p.end && p.end <= w && 0 <= p.top && p.top < p.bottom && p.bottom <= h);
        for (int r = p.top; r < p.bottom; ++r)
            for (int c = p.first; c < p.end; ++c) ++times[static_cast<size_t>(r * w + c)];
    }
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const int t = times[static_cast<size_t>(r * w + c)];
            // A '.' cell may be covered once, which is what lets a piece bridge a narrow hole.
            EXPECT_LE(t, 1) << "cell " << c << "," << r << " drawn twice";
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == 'x') {
                EXPECT_EQ(t, 0) << "blocked cell " << c << "," << r << " taken in";
            }
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') {
                EXPECT_EQ(t, 1) << "cell " << c << "," << r;
            }
        }
}

struct Shape {
    const char* name;
    std::vector<std::string> rows;
    // An upper bound, so a grouping with fewer pieces passes too; 0 demands none.
    size_t most;  // pieces at most
};

TEST(ShownCells, ShapesTakeFewPiecesAndCoverEachShownCellOnce) {
    // Both rows are 30 cells wide: the frame has 2 shown, 26 empty and 2 shown.
    const std::string wide(30, '#'), frame = "##" + std::string(26, '.') + "##";
    const std::vector<Shape> shapes = {
        {"solid", {"######", "######", "######"}, 1},
        {"narrow hole bridged", {"######", "##..##", "##..##", "######"}, 1},
        {"wide hole split around", {wide, frame, frame, frame, wide}, 4},
        {"far apart", {"##" + std::string(20, '.') + "##"}, 2},
        {"roof widening down", {"....##....", "...####...", "..######..", ".########.", "##########"}, 2},
        {"lamp: head on a post", {"########", "########", "...##...", "...##...", "...##...", "...##..."}, 2},
        {"widening under a piece beside it", {"##....##", "#####...", "#######."}, 3},
        {"empty", {"....", "...."}, 0},
        {"narrow gap blocked", {"##x##", "##.##"}, 3},
        {"blocked corner left out of a widening", {"x.##", "####"}, 2},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        ShownCells cells;
        const auto& pieces = Group(cells, s.rows);
        ExpectExactCover(s.rows, pieces);
        EXPECT_LE(pieces.size(), s.most);
    }
}

TEST(ShownCells, ScatteredMasksAreCoveredExactlyOnce) {
    // The fixed seed gives the same masks on each run, so a failing trial number can be
    // reproduced.
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 30);
        const unsigned density = 1 + random() % 9;  // in tenths
        std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
        for (auto& row : rows)
            for (char& cell : row) {
                // At density 5 about half the cells show; a quarter of the rest, about an eighth
                // of the whole, are blocked.
                if (random() % 10 < density) cell = '#';
                else if (random() % 4 == 0) cell = 'x';
            }
        ShownCells cells;
        SCOPED_TRACE(trial);
        ExpectExactCover(rows, Group(cells, rows));
    }
}

}  // namespace
