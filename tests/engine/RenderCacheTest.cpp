/*
 * Checks that pictures and text are made once and then reused. The picture tests open an offscreen
 * renderer on a cache folder, load by name and size, and read the texture cache's counters to tell
 * rasterising, memory hits and disk hits apart. A second renderer on the same folder plays the
 * part of a new run: its counters and memory start empty, so what it finds again comes from the
 * files. The text tests run in the render fixture's world and count renders instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/PictureSizing.h"
#include "engine/render/TextTexture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

// Files left by an earlier run would turn expected rasterisations into disk hits, so the folder is
// removed first. It is not created here: a test that writes into it itself has to make the
// directories.
std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(RenderSvgCache, SecondLoadOfTheSameSizeIsAMemoryHitAndANewRunReadsTheDiskCache) {
    auto dir = FreshFolder("homeward-svg-cache-test");
    {
        auto r = backend::SdlRenderer::Offscreen(64, 64, dir);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", 70, 85));
        ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", 70, 85));
        EXPECT_EQ(r->textures().stats().rasterised, 1);
        EXPECT_EQ(r->textures().stats().memoryHits, 1);
        ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", 140, 170));  // another size rasterises again
        EXPECT_EQ(r->textures().stats().rasterised, 2);
    }
    // Nothing is in this renderer's memory yet, so 140 x 170 can only be a disk hit. The first
    // renderer has already been destroyed at the end of its block.
    auto warm = backend::SdlRenderer::Offscreen(64, 64, dir);
    TexturePtr t = warm->LoadPicture("Images/Demo/Demo_Figure", 140, 170);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 140);
    EXPECT_EQ(t->height(), 170);
    EXPECT_EQ(warm->textures().stats().rasterised, 0);
    EXPECT_EQ(warm->textures().stats().diskHits, 1);
}

TEST(RenderSvgCache, ADamagedCacheFileIsRasterisedAgain) {
    auto dir = FreshFolder("homeward-svg-cache-damaged");
    {
        auto r = backend::SdlRenderer::Offscreen(64, 64, dir);
        r->LoadPicture("Images/Demo/Demo_Lamp", 40, 200);
    }
    // Each file keeps its name but is cut to 20 bytes, so finding it is not enough: the load has
    // to notice that the contents are unusable. Were the file accepted, the count below would be
    // 0.
    for (auto& f : std::filesystem::directory_iterator(dir)) std::filesystem::resize_file(f.path(), 20);
    auto r = backend::SdlRenderer::Offscreen(64, 64, dir);
    ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Lamp", 40, 200));
    EXPECT_EQ(r->textures().stats().rasterised, 1);
}

// Counts the folder's direct entries only, and throws if the folder does not exist, so a renderer
// must have written to it before.
std::uintmax_t FolderBytes(const std::filesystem::path& dir) {
    std::uintmax_t bytes = 0;
    for (auto& f : std::filesystem::directory_iterator(dir)) bytes += f.file_size();
    return bytes;
}

TEST(RenderSvgCache, TheDiskCacheStaysUnderItsLimitAndLetsTheLeastRecentlyUsedPicturesGo) {
    auto dir = FreshFolder("homeward-svg-cache-bound");
    // Widths one apart keep the four files close in size, so a quarter of their total can stand
    // for one picture.
    const int widths[] = {70, 71, 72, 73};
    {
        auto r = backend::SdlRenderer::Offscreen(64, 64, dir);
        for (int w : widths) ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", w, 85));
    }
    std::uintmax_t all = FolderBytes(dir);
    auto r = backend::SdlRenderer::Offscreen(64, 64, dir);
    // The files of the earlier run count towards the size before anything is loaded.
    EXPECT_EQ(r->textures().diskBytes(), all);
    ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", 70, 85));  // the oldest, used again
    // Room for three pictures: trimming leaves three quarters of that, two pictures.
    r->textures().SetDiskLimit(all / 4 * 3);
    // Three quarters of the limit is 9/16 of the total, about 2.25 pictures, so two fit. Width 70
    // was just used, which leaves 71 and 72 as the least recently used, and they go.
    EXPECT_LE(FolderBytes(dir), all / 4 * 3);
    EXPECT_EQ(r->textures().diskBytes(), FolderBytes(dir));
    // Without this, width 70 would be a memory hit and say nothing about its file. The disk hits
    // are then one from before the trim and two from the loop below.
    r->textures().ClearMemory();
    for (int w : {70, 73}) ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", w, 85));
    EXPECT_EQ(r->textures().stats().diskHits, 3) << "the used picture and the newest one stay";
    EXPECT_EQ(r->textures().stats().rasterised, 0);
    // New pictures keep the folder under its limit.
    for (int w : {80, 81, 82, 83}) ASSERT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", w, 85));
    // With the two kept, four more would make six pictures, so the limit has to hold as files are
    // added and not just when it is set.
    EXPECT_LE(FolderBytes(dir), all / 4 * 3);
}

// A rasterised picture's red, green and blue stay where they were, from the rasteriser and from the disk.
TEST(RenderSvgCache, ARasterisedPictureKeepsItsColours) {
    const auto root = FreshFolder("homeward-svg-colours");
    std::filesystem::create_directories(root / "Resources/Images/Test");
    {
        std::ofstream svg(root / "Resources/Images/Test/Stripes.svg");
        // Three stripes of pure red, green and blue, each 10 wide: swapped channels would show as
        // the outer two changing places.
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\" viewBox=\"0 0 30 10\">"
               "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
               "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
               "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";
    }
    const auto assets = Resources::AssetRoot();
    // The asset root is shared by the whole program, so the old one is kept and put back at the
    // end for the tests that follow.
    Resources::SetAssetRoot(root);
    for (int run = 0; run < 2; ++run) {  // rasterised, then read back from the disk cache
        auto r = backend::SdlRenderer::Offscreen(32, 18, root / "cache");
        TexturePtr t = r->LoadPicture("Images/Test/Stripes", 30, 10);
        ASSERT_TRUE(t);
        // The run number is also the expected count: 0 hits when rasterised, 1 when read back.
        EXPECT_EQ(r->textures().stats().diskHits, run);
        r->SetTarget(nullptr);
        r->Clear({0, 0, 0, 1});
        r->DrawTexture(*t, {{0, 0}, {30, 10}}, {{0, 0}, {30, 10}}, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Alpha);
        SDL_Surface* shot = r->ReadPixels();
        ASSERT_TRUE(shot);
        // Reads row 5, halfway down the picture. The pitch is in bytes, hence the division by 4,
        // and the mask drops alpha. Columns 5, 15 and 25 lie mid-stripe, away from blended edges.
        auto at = [&](int x) { return static_cast<const Uint32*>(shot->pixels)[5 * shot->pitch / 4 + x] & 0xFFFFFFu; };
        EXPECT_EQ(at(5), 0xFF0000u);
        EXPECT_EQ(at(15), 0x00FF00u);
        EXPECT_EQ(at(25), 0x0000FFu);
        SDL_FreeSurface(shot);
    }
    Resources::SetAssetRoot(assets);
}

// A large part of a frame blown up past the screen: its clear middle is one clear texel (found out a
// band of rows at a time), and a part reaching the frame's rim is made whole, the rim where it was.
TEST(RenderSvgCache, ALargeClearPartIsOneClearTexelAndOneThatShowsIsWhole) {
    const auto root = FreshFolder("homeward-svg-frame");
    std::filesystem::create_directories(root / "Resources/Images/Test");
    {
        std::ofstream svg(root / "Resources/Images/Test/Frame.svg");
        // With the even-odd rule the inner rectangle is a hole, so only a rim 10 units wide is
        // filled.
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\">"
               "<path d=\"M0 0 H300 V200 H0 Z M10 10 V190 H290 V10 Z\" fill=\"#ff0000\" fill-rule=\"evenodd\"/></svg>";
    }
    const auto assets = Resources::AssetRoot();
    Resources::SetAssetRoot(root);
    auto r = backend::SdlRenderer::Offscreen(32, 18, {});
    // At 3000 x 2000 the rim is 100 texels wide.
    TexturePtr middle =
        r->LoadPicture(PictureSizing::PartPath("Images/Test/Frame", {500, 400, 1280, 1024}), 3000, 2000);
    // This part spans x 500 to 1780 and y 400 to 1424, wholly inside the hole, which runs from 100
    // to 2900 and from 100 to 1900.
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->width(), 1);
    EXPECT_EQ(middle->height(), 1);
    EXPECT_FALSE(middle->coverage()->AnyVisible(0, 0, 1, 1));
    TexturePtr rim = r->LoadPicture(PictureSizing::PartPath("Images/Test/Frame", {500, 900, 1280, 1024}), 3000, 2000);
    ASSERT_TRUE(rim);
    ASSERT_EQ(rim->width(), 1280);
    ASSERT_EQ(rim->height(), 1024);
    // The rim's top edge is at y 1900 of the whole, 1000 rows into the part.
    EXPECT_FALSE(rim->coverage()->AnyVisible(0, 0, 1280, 996));
    // Rows 996 to 1004 are left unchecked, since the rim's edge may be blended there.
    EXPECT_TRUE(rim->coverage()->AllOpaque(0, 1004, 1280, 1024));
    Resources::SetAssetRoot(assets);
}

// Both loads give null, yet one failure is counted: a name that failed is remembered.
TEST(RenderSvgCache, AMissingPictureIsNullAndReportedOnce) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    EXPECT_FALSE(r->LoadPicture("Images/Demo/NoSuchPicture", 10, 10));
    EXPECT_FALSE(r->LoadPicture("Images/Demo/NoSuchPicture", 10, 10));
    EXPECT_EQ(r->textures().stats().failures, 1);
}

class RenderTextCache : public rendertest::RenderFixture {};

TEST_F(RenderTextCache, TextIsRenderedOnceUntilItsTextSizeOrColourChanges) {
    GameObject* c = World::Get().CreateObject("Canvas");
    c->AddComponent<ui::RectTransform>();
    c->AddComponent<ui::Canvas>();
    GameObject* o = World::Get().CreateObject("Text_Line", c);
    o->AddComponent<ui::RectTransform>()->sizeDelta = {600, 80};
    auto* text = o->AddComponent<ui::Text>();
    text->text = "雨越下越大，快点回家吧。";
    for (int i = 0; i < 5; ++i) ui::CanvasRenderer::DrawAll(backend());
    EXPECT_EQ(text->renderCount(), 1);
    // Each change gets a draw of its own, since changes drawn together could share one render. The
    // first render and these three make 4.
    text->color = {1, 0, 0, 1};
    ui::CanvasRenderer::DrawAll(backend());
    text->fontSize = 40;
    ui::CanvasRenderer::DrawAll(backend());
    text->text = "回家";
    ui::CanvasRenderer::DrawAll(backend());
    EXPECT_EQ(text->renderCount(), 4);
    text->color.a = 0.5f;  // opacity is applied when drawing, not baked into the texture
    ui::CanvasRenderer::DrawAll(backend());
    EXPECT_EQ(text->renderCount(), 4);
}

TEST_F(RenderTextCache, WrappedTextGrowsInHeightAndSplitsCjkBetweenCharacters) {
    TextStyle style;
    style.runs = {{"雨越下越大，快点回家吧。", {0, 0, 0, 1}, false, 0}};
    style.size = 34;
    TextTexture one;
    // Taken before a wrap width is set, so this is the height of a single line to compare with.
    int oneLine = one.Get(backend(), style)->height();
    // Room for about five of the twelve characters. The text has no spaces, so it can only fit by
    // breaking between characters.
    style.wrapWidth = 34 * 5;
    TextTexture wrapped;
    const TexturePtr& t = wrapped.Get(backend(), style);
    EXPECT_LE(t->width(), 34 * 5);
    EXPECT_GE(t->height(), oneLine * 2);
}

TEST_F(RenderTextCache, AMeasuredTextSetsNoGlyphAndGetsTheSizeItsTextureWillHave) {
    struct Row {
        const char* text;
        int wrap;
        float spacing;
    };
    // Unwrapped Latin, wrapped Chinese, wrapped Japanese with wider line spacing, and an empty
    // text.
    for (Row row : {Row{"Home before the rain gets heavier", 0, 1}, Row{"雨越下越大，快点回家吧。", 34 * 5, 1},
                    Row{"傘をさして、ゆっくり帰ろう。", 34 * 4, 1.5f}, Row{"", 0, 1}}) {
        TextStyle style;
        style.runs = {{row.text, {0, 0, 0, 1}, false, 0}};
        style.wrapWidth = row.wrap;
        style.lineSpacing = row.spacing;
        TextTexture t;
        // Measuring has to come before Get, which renders and would raise the count checked next.
        const Vec2 measured = t.Size(backend(), style);
        EXPECT_EQ(t.renders(), 0) << row.text;
        const TexturePtr& rendered = t.Get(backend(), style);
        // A text may give no texture, which counts as size zero and must be measured as such.
        const Vec2 size =
            rendered ? Vec2{static_cast<float>(rendered->width()), static_cast<float>(rendered->height())} : Vec2{};
        EXPECT_EQ(measured.x, size.x) << row.text;
        EXPECT_EQ(measured.y, size.y) << row.text;
    }
    GameObject* c = World::Get().CreateObject("Canvas");
    c->AddComponent<ui::RectTransform>();
    c->AddComponent<ui::Canvas>();
    GameObject* o = World::Get().CreateObject("Text_Bubble", c);
    o->AddComponent<ui::RectTransform>()->sizeDelta = {300, 80};
    auto* text = o->AddComponent<ui::Text>();
    text->text = "下雨了";
    // Asked before any draw, so the width can't come from a texture made earlier.
    EXPECT_GT(text->preferredWidth(), 0);
    EXPECT_EQ(text->renderCount(), 0) << "a layout's question renders nothing";
}

}  // namespace
