#include <gtest/gtest.h>

#include <vector>

#include "engine/render/AlphaCoverage.h"

using namespace engine;

namespace {

// 8x8: the left half opaque, the right half clear except one half-transparent texel at (5, 5).
AlphaCoverage HalfOpaque() {
    std::vector<uint32_t> px(64, 0x00FFFFFFu);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) px[static_cast<size_t>(y * 8 + x)] = 0xFFFFFFFFu;
    px[5 * 8 + 5] = 0x80FFFFFFu;
    return AlphaCoverage(8, 8, px.data(), 8);
}

struct Query {
    int x0, y0, x1, y1;
    bool visible, opaque;
};

TEST(RenderAlphaCoverage, AnswersAreConservativeAndClampedToThePicture) {
    AlphaCoverage c = HalfOpaque();
    const Query cases[] = {
        {4, 0, 8, 4, false, false},      // clear corner
        {4, 4, 8, 8, true, false},       // holds the half-transparent texel
        {0, 0, 4, 8, true, true},        // the opaque half
        {0, 0, 5, 8, true, false},       // one column into the clear half
        {2, 2, 3, 3, true, true},        // a single opaque texel
        {6, 6, 7, 7, true, false},       // clear itself, but its block holds the half-transparent texel
        {-5, -5, 2, 2, true, true},      // outside the picture repeats the edge
        {20, -10, 30, 2, false, false},  // beyond the top-right corner: the clear edge repeats
    };
    for (const Query& q : cases) {
        SCOPED_TRACE(testing::Message() << q.x0 << "," << q.y0 << " - " << q.x1 << "," << q.y1);
        EXPECT_EQ(c.AnyVisible(q.x0, q.y0, q.x1, q.y1), q.visible);
        EXPECT_EQ(c.AllOpaque(q.x0, q.y0, q.x1, q.y1), q.opaque);
    }
}

// 256 x 256 blocks: exactly 65536 of them, where counts kept in 16 bits wrap to nothing.
TEST(RenderAlphaCoverage, CountsStayExactOverMoreBlocksThanSixteenBitsHold) {
    const int n = 1024;
    std::vector<uint32_t> px(static_cast<size_t>(n * n), 0xFFFFFFFFu);
    AlphaCoverage opaque(n, n, px.data(), n);
    EXPECT_TRUE(opaque.AnyVisible(0, 0, n, n));
    EXPECT_TRUE(opaque.AllOpaque(0, 0, n, n));
    px[static_cast<size_t>(700 * n + 900)] = 0x00FFFFFFu;
    AlphaCoverage holed(n, n, px.data(), n);
    EXPECT_FALSE(holed.AllOpaque(0, 0, n, n));
    EXPECT_TRUE(holed.AllOpaque(0, 0, n, 696));
    EXPECT_FALSE(holed.AllOpaque(896, 0, 904, n));
    std::vector<uint32_t> clear(static_cast<size_t>(n * n), 0x00FFFFFFu);
    clear[static_cast<size_t>(1020 * n + 3)] = 0x01FFFFFFu;
    AlphaCoverage faint(n, n, clear.data(), n);
    EXPECT_TRUE(faint.AnyVisible(0, 0, n, n));
    EXPECT_FALSE(faint.AnyVisible(0, 0, n, 1016));
    EXPECT_FALSE(faint.AllOpaque(0, 0, n, n));
}

}  // namespace
