#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/PictureSizing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FrostImage.h"
#include "tests/engine/RenderFixture.h"

namespace {

using namespace engine;

class HudFrostTest : public rendertest::RenderFixture {
protected:
    // The HUD's frost over the whole screen, as the HUD's prefab has it, at `scale`.
    FrostImage* Frost(float scale) {
        auto* frost = FrostObject(scale)->AddComponent<FrostImage>();
        frost->sprite = "Images/UI/ScreenFreezing";
        return frost;
    }
    void Begin() {
        sdl().BeginFrame();
        sdl().Clear({0.2f, 0.3f, 0.4f, 1});
    }
    static int Difference(uint32_t a, uint32_t b) {
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8)
            most =
                std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        return most;
    }
};

// From the first frost that shows down to frozen through, the bands are rasterised once, at one size,
// hold far less than a screen of texels, and the frost looks as the whole picture drawn at its size.
TEST_F(HudFrostTest, TheFrostGrowsInFromOneSizeOfItsBandsAndLooksAsTheWholePicture) {
    const int before = sdl().textures().stats().rasterised + sdl().textures().stats().diskHits;
    for (float scale : {1.4f, 1.3f, 1.2f}) {
        World::Reset();
        FrostImage* frost = Frost(scale);
        Begin();
        ui::CanvasRenderer::DrawAll(backend());
        const std::vector<uint32_t> bands = Shot();

        const Rect dest = frost->rectTransform()->ScreenRect();
        const auto raster = PictureSizing::RasterSize(backend().PictureSize(frost->sprite), dest.size);
        TexturePtr whole = backend().LoadPicture(frost->sprite, raster.width, raster.height);
        ASSERT_TRUE(whole);
        Begin();
        const Rect all{{0, 0}, {static_cast<float>(whole->width()), static_cast<float>(whole->height())}};
        backend().DrawTexture(*whole, all, dest, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Alpha);
        const std::vector<uint32_t> reference = Shot();
        whole.reset();
        sdl().textures().Trim();
        ASSERT_EQ(bands.size(), reference.size());
        long total = 0;
        int shown = 0;
        for (size_t i = 0; i < bands.size(); ++i) {
            const int d = Difference(bands[i], reference[i]);
            total += d;
            shown += Difference(reference[i], 0xFF334C66u) > 8;
        }
        EXPECT_GT(shown, 1920 * 10) << "frost shows at " << scale;
        EXPECT_LE(static_cast<double>(total) / static_cast<double>(bands.size()), 0.5) << "scale " << scale;
    }
    const auto& stats = sdl().textures().stats();
    EXPECT_LE(stats.rasterised + stats.diskHits - before, 4 + 3) << "four bands at one size, and the references";
}

// With no frost on the screen yet nothing is made; frozen through, the bands hold under 60 % of a
// screen's texels (the part of the whole picture on the screen then was 1.3 screens).
TEST_F(HudFrostTest, NothingIsMadeBeforeFrostShowsAndTheBandsHoldLittleMoreThanHalfAScreen) {
    Frost(2.0f);
    Begin();
    ui::CanvasRenderer::DrawAll(backend());
    EXPECT_EQ(sdl().textures().memoryBytes(), 0u);
    World::Reset();
    Frost(1.2f);
    Begin();
    ui::CanvasRenderer::DrawAll(backend());
    EXPECT_GT(sdl().textures().memoryBytes(), 0u);
    EXPECT_LE(sdl().textures().memoryBytes(), size_t{1920 * 1080 * 4} * 6 / 10);
}

}  // namespace
