/*
 * Checks how a picture larger than the output is cut to the part that shows, so that only about a
 * screen of texels is held. RasterSize picks the size the picture is rendered at, VisiblePart the
 * piece to load, and ShownPart with Covers tells whether a loaded piece still suffices. The first
 * tests check this arithmetic and the part paths without drawing; the last one renders an overlay
 * from its cut part and from the whole picture and compares the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/PictureSizing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;
using Part = PictureSizing::Part;

namespace {

TEST(PictureSizingPart, APictureLargerThanTheOutputIsCutToWhatFallsOnItWithAMargin) {
    // The raster and the expected part are in texels, dest is in output pixels. In the first row
    // 5431 texels lie on 4800 pixels, about 1.13 each, so the 1440 pixels off the left edge hide
    // 1629 texels. The part starts at 1408, 221 texels earlier, and ends at 1408 + 2560 = 3968,
    // 166 past the last one shown. In the last row nothing shows, and the part keeps a width of 1
    // rather than 0.
    struct Row {
        const char* what;
        PictureSizing::Size raster;
        Rect dest;
        Part expected;
    };
    const Vec2 output{1920, 1080};
    const Row rows[] = {
        // 2.5 times the screen, centred: texels 1629-3802 across and 916-2139 down show.
        {"overlay blown up", {5431, 3055}, {{-1440, -810}, {4800, 2700}}, {1408, 768, 2560, 1536}},
        {"a street off to the right", {8000, 1000}, {{0, 0}, {8000, 1000}}, {0, 0, 2048, 1000}},
        {"as large as the output", {1920, 1080}, {{0, 0}, {1920, 1080}}, {0, 0, 1920, 1080}},
        {"small, half off screen", {400, 300}, {{-200, -100}, {400, 300}}, {0, 0, 400, 300}},
        {"large, all of it on screen at a smaller size", {3000, 1000}, {{0, 0}, {1500, 500}}, {0, 0, 3000, 1000}},
        {"large, wholly off screen", {4000, 2000}, {{2000, 0}, {4000, 2000}}, {0, 0, 1, 1152}},
    };
    for (const Row& row : rows) {
        Part got = PictureSizing::VisiblePart(row.raster, row.dest, output);
        EXPECT_EQ(got, row.expected) << row.what << ": " << got.x << "," << got.y << " " << got.width << "x"
                                     << got.height;
    }
}

// The frost overlay thaws from 2.5 times the screen down to 1.2: each raster size it passes through
// needs one part, which holds what shows until the next size.
TEST(PictureSizingPart, AShrinkingOverlayNeedsOnePartForEachRasterSize) {
    const Vec2 native{1920, 1080}, output{1920, 1080};
    int parts = 0, sizes = 0;
    // No raster has this size, so the first pass of the loop always fetches a part.
    PictureSizing::Size last{0, 0};
    Part have;
    for (float scale = 2.5f; scale >= 1.2f; scale -= 0.001f) {
        // Keeps the overlay centred: at 2.5 the corner is (960 - 2400, 540 - 1350) = (-1440,
        // -810), the first row of the table above.
        const Rect dest{output * 0.5f - native * (scale * 0.5f), native * scale};
        const auto raster = PictureSizing::RasterSize(native, dest.size);
        if (raster.width != last.width) {
            ++sizes;
            last = raster;
            have = PictureSizing::VisiblePart(raster, dest, output);
            ++parts;
        } else if (!PictureSizing::Covers(have, PictureSizing::ShownPart(raster, dest, output))) {
            // Reached when shrinking has brought texels into view that the part lacks. It adds a
            // part without a new size, so a single pass through here makes the final comparison
            // fail.
            have = PictureSizing::VisiblePart(raster, dest, output);
            ++parts;
        }
        EXPECT_LE(static_cast<double>(have.width) * have.height, 1920.0 * 1080 * 2) << scale;
    }
    EXPECT_EQ(parts, sizes);
}

TEST(PictureSizingPart, PartPathsRoundTripAndMalformedOnesNameNoPart) {
    std::string base;
    Part part;
    ASSERT_TRUE(PictureSizing::SplitPartPath(PictureSizing::PartPath("Images/UI/A", {1, 2, 3, 4}), base, part));
    EXPECT_EQ(base, "Images/UI/A");
    EXPECT_EQ(part, (Part{1, 2, 3, 4}));
    // In turn: no part at all, three numbers instead of four, a width of 0, a negative position
    // and a stray character at the end. In each case the whole path comes back as the base.
    for (const char* path :
         {"Images/UI/A", "Images/UI/A#1,2,3", "Images/UI/A#1,2,0,4", "Images/UI/A#-1,2,3,4", "Images/UI/A#1,2,3,4x"}) {
        EXPECT_FALSE(PictureSizing::SplitPartPath(path, base, part)) << path;
        EXPECT_EQ(base, path);
    }
}

class PictureSizingOverlay : public rendertest::RenderFixture {};

// Returns the largest gap in any of the four 8-bit channels. 0x10203040 and 0x10253038 differ by
// 0, 5, 0 and 8, which gives 8.
int Difference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// The frost overlay, blown up past the screen while it thaws, holds about a screen of texels and looks
// as it would from the whole picture.
TEST_F(PictureSizingOverlay, TheFrostOverlayBlownUpPastTheScreenHoldsAboutAScreenOfTexelsAndLooksTheSame) {
    for (float scale : {2.5f, 1.6f}) {
        World::Reset();
        sdl().textures().Trim();
        ui::Image* overlay = FrostOverlay(scale);
        sdl().BeginFrame();
        sdl().Clear({0.2f, 0.3f, 0.4f, 1});
        ui::CanvasRenderer::DrawAll(backend());
        std::vector<uint32_t> cut = Shot();
        // Allows two screens at four bytes a texel, about 16.6 million bytes; a whole raster of
        // 5431 x 3055 would need about 66 million. It is read before the whole picture is loaded
        // below, which would add to the sum.
        EXPECT_LE(sdl().textures().memoryBytes(), size_t{1920 * 1080 * 4} * 2) << scale;

        Rect dest = overlay->rectTransform()->ScreenRect();
        auto raster = PictureSizing::RasterSize(backend().PictureSize(overlay->sprite), dest.size);
        TexturePtr whole = backend().LoadPicture(overlay->sprite, raster.width, raster.height);
        ASSERT_TRUE(whole);
        // The reference is only fair at the same raster size, since another size would be filtered
        // differently.
        ASSERT_EQ(whole->width(), raster.width);
        sdl().BeginFrame();
        sdl().Clear({0.2f, 0.3f, 0.4f, 1});
        Rect all{{0, 0}, {static_cast<float>(whole->width()), static_cast<float>(whole->height())}};
        backend().DrawTexture(*whole, all, dest, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Alpha);
        std::vector<uint32_t> reference = Shot();
        ASSERT_EQ(cut.size(), reference.size());
        int worst = 0;
        for (size_t i = 0; i < cut.size(); ++i) worst = std::max(worst, Difference(cut[i], reference[i]));
        // Judges the worst pixel and not an average, so a seam or a shifted edge can't hide among
        // matching pixels.
        EXPECT_LE(worst, 8) << "scale " << scale;
    }
}

}  // namespace
