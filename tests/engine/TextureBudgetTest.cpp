#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/PictureSizing.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(TextureBudget, PicturesNobodyHoldsGoLeastRecentlyUsedFirstOnceTheCacheIsOverItsBudget) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    auto& cache = r->textures();
    TexturePtr held = r->LoadPicture("Images/Demo/Demo_Street", 600, 300);
    ASSERT_TRUE(held);
    auto bytes = [](const TexturePtr& t) {
        return static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4;
    };
    const size_t street = bytes(held);
    const size_t house = bytes(r->LoadPicture("Images/Demo/Demo_House", 600, 600));
    const size_t lamp = bytes(r->LoadPicture("Images/Demo/Demo_Lamp", 600, 600));
    EXPECT_EQ(cache.memoryBytes(), street + house + lamp);
    cache.SetMemoryBudget(street + lamp);
    EXPECT_EQ(cache.memoryBytes(), street + lamp);
    EXPECT_EQ(cache.stats().evicted, 1);
    // The house went (used longest ago), the lamp stays in memory.
    const int hits = cache.stats().memoryHits;
    r->LoadPicture("Images/Demo/Demo_Lamp", 600, 600);
    EXPECT_EQ(cache.stats().memoryHits, hits + 1);
    // What is held stays whatever the budget.
    cache.SetMemoryBudget(0);
    EXPECT_EQ(cache.memoryBytes(), street);
    EXPECT_EQ(r->LoadPicture("Images/Demo/Demo_Street", 600, 300), held);
    held.reset();
    cache.Trim();
    EXPECT_EQ(cache.memoryBytes(), 0u);
}

TEST(TextureBudget, AMissingPictureStaysToldOnceAcrossTrims) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    EXPECT_FALSE(r->LoadPicture("Images/Demo/NoSuchPicture", 10, 10));
    r->textures().Trim();
    r->textures().SetMemoryBudget(0);
    EXPECT_FALSE(r->LoadPicture("Images/Demo/NoSuchPicture", 10, 10));
    EXPECT_EQ(r->textures().stats().failures, 1);
}

// A new size of a picture someone draws is made on the worker; the size they hold stands in until the
// frame after it is ready.
TEST(TextureBudget, ANewSizeOfAHeldPictureIsMadeAheadWhileTheOldOneStandsIn) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    auto& cache = r->textures();
    cache.SetLoadAhead(true);
    TexturePtr first = r->LoadPicture("Images/Demo/Demo_Figure", 70, 85);  // nothing to stand in: made now
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->standIn());
    TexturePtr meanwhile = r->LoadPicture("Images/Demo/Demo_Figure", 140, 170);
    ASSERT_TRUE(meanwhile);
    EXPECT_TRUE(meanwhile->standIn());
    EXPECT_EQ(meanwhile->width(), 70);
    cache.FinishLoading();
    EXPECT_TRUE(r->LoadPicture("Images/Demo/Demo_Figure", 140, 170)->standIn());
    r->Present();
    TexturePtr ready = r->LoadPicture("Images/Demo/Demo_Figure", 140, 170);
    ASSERT_TRUE(ready);
    EXPECT_FALSE(ready->standIn());
    EXPECT_EQ(ready->width(), 140);
    EXPECT_EQ(cache.stats().rasterised, 2);
}

TEST(TextureBudget, APartIsRasterisedAtItsOwnSizeAndKnowsWhereItSits) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    TexturePtr t = r->LoadPicture(PictureSizing::PartPath("Images/Demo/Demo_Street", {100, 50, 200, 100}), 400, 200);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 200);
    EXPECT_EQ(t->height(), 100);
    EXPECT_EQ(t->part(), (Rect{{0.25f, 0.25f}, {0.5f, 0.5f}}));
    // A part reaching past the picture asks for the whole of it.
    TexturePtr beyond =
        r->LoadPicture(PictureSizing::PartPath("Images/Demo/Demo_Street", {300, 0, 200, 100}), 400, 200);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->width(), 400);
    EXPECT_EQ(beyond->part(), (Rect{{0, 0}, {1, 1}}));
}

// The disk cache knows a picture by what is in it: another copy of the game shares its entries, and
// a changed picture is rasterised again.
TEST(TextureBudget, TheDiskCacheIsKeyedByThePicturesContent) {
    auto cacheDir = FreshFolder("homeward-svg-cache-content");
    const std::filesystem::path original = Resources::AssetRoot();
    const std::filesystem::path lamp = Resources::Find("Images/Demo/Demo_Lamp", {".svg"});
    ASSERT_FALSE(lamp.empty());
    auto copyOf = [&](const char* name) {
        auto root = FreshFolder(name);
        std::filesystem::create_directories(root / "Resources/Images/Demo");
        std::filesystem::copy_file(lamp, root / "Resources/Images/Demo/Demo_Lamp.svg");
        return root;
    };
    auto one = copyOf("homeward-assets-one"), two = copyOf("homeward-assets-two");
    auto load = [&](const std::filesystem::path& root) {
        Resources::SetAssetRoot(root);
        auto r = backend::SdlRenderer::Offscreen(64, 64, cacheDir);
        EXPECT_TRUE(r->LoadPicture("Images/Demo/Demo_Lamp", 40, 200));
        return r->textures().stats();
    };
    EXPECT_EQ(load(one).rasterised, 1);
    EXPECT_EQ(load(two).diskHits, 1);
    std::ofstream(two / "Resources/Images/Demo/Demo_Lamp.svg", std::ios::app) << "<!-- moved -->\n";
    EXPECT_EQ(load(two).rasterised, 1);
    Resources::SetAssetRoot(original);
}

}  // namespace

// A picture asked for ahead is made once on the worker; asking for it while it is being made waits
// for that copy instead of making a second.
TEST(TextureBudget, APictureAskedForAheadIsMadeOnceAndFoundReady) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    auto& cache = r->textures();
    cache.SetLoadAhead(true);
    r->PrefetchPicture("Images/Demo/Demo_House", 300, 300);
    r->PrefetchPicture("Images/Demo/Demo_House", 300, 300);
    TexturePtr house = r->LoadPicture("Images/Demo/Demo_House", 300, 300);
    ASSERT_TRUE(house);
    EXPECT_FALSE(house->standIn());
    r->PrefetchPicture("Images/Demo/Demo_Lamp", 100, 300);
    cache.FinishLoading();
    const int made = cache.stats().rasterised + cache.stats().diskHits;
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(r->LoadPicture("Images/Demo/Demo_Lamp", 100, 300));
    EXPECT_EQ(cache.stats().rasterised + cache.stats().diskHits, made);
}

// A large picture asked for ahead has its texture made, made again and filled between frames, a step
// a round: asked for, it only takes its place. A few are made so at a time, the first asked first.
TEST(TextureBudget, LargePicturesAskedForAheadHaveTheirTexturesMadeBetweenFrames) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    auto& cache = r->textures();
    cache.SetLoadAhead(true);
    const std::vector<std::tuple<const char*, int, int>> large{{"Images/Demo/Demo_Street", 700, 300},
                                                               {"Images/Demo/Demo_Street", 710, 305},
                                                               {"Images/Demo/Demo_Street", 720, 310},
                                                               {"Images/Demo/Demo_Street", 730, 315}};
    for (auto [picture, w, h] : large) {
        r->PrefetchPicture(picture, w, h);
        cache.FinishLoading();
    }
    for (int round = 0; round < 12; ++round) r->Present();
    EXPECT_EQ(cache.stats().steps, 9) << "three steps for each of the first three";
    EXPECT_EQ(cache.stats().uploaded, 0);
    for (auto [picture, w, h] : large) {
        const int before = cache.stats().steps;
        TexturePtr t = r->LoadPicture(picture, w, h);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->standIn());
        EXPECT_EQ(t->width(), w);
        EXPECT_EQ(cache.stats().steps, before);
    }
    EXPECT_EQ(cache.stats().uploaded, 4);
    EXPECT_EQ(cache.stats().made, 0);
}

// A picture asked for ahead waits as pixels until it is asked for; a new size made to replace a stand-in
// is placed between frames, and when it needs a new atlas page or a texture of its own, that is made in
// steps, a frame each, first.
TEST(TextureBudget, ReplacementsOfStandInsArePlacedBetweenFramesInSteps) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    auto& cache = r->textures();
    cache.SetLoadAhead(true);
    for (auto [picture, w, h] :
         {std::tuple{"Images/Demo/Demo_House", 500, 500}, std::tuple{"Images/Demo/Demo_Street", 700, 300}})
        r->PrefetchPicture(picture, w, h);
    cache.FinishLoading();
    r->Present();
    EXPECT_EQ(cache.stats().uploaded, 0);
    EXPECT_EQ(cache.stats().steps, 1) << "the street, too large for a page, has its texture begun ahead";
    const std::vector<TexturePtr> held = {
        r->LoadPicture("Images/Demo/Demo_House", 500, 500), r->LoadPicture("Images/Demo/Demo_Card", 500, 400),
        r->LoadPicture("Images/Demo/Demo_Gauge", 500, 500), r->LoadPicture("Images/Demo/Demo_GaugeBack", 500, 500),
        r->LoadPicture("Images/Demo/Demo_Street", 700, 300)};
    EXPECT_EQ(cache.stats().uploaded, 5);
    EXPECT_EQ(cache.stats().made, 3);
    auto standsIn = [&](const char* picture, int w, int h) { return r->LoadPicture(picture, w, h)->standIn(); };
    // A new size of the house, with no room left on the page the other four fill.
    EXPECT_TRUE(standsIn("Images/Demo/Demo_House", 480, 480));
    cache.FinishLoading();
    r->Present();
    r->Present();
    EXPECT_EQ(cache.stats().steps, 3);
    EXPECT_TRUE(standsIn("Images/Demo/Demo_House", 480, 480));
    r->Present();
    EXPECT_FALSE(standsIn("Images/Demo/Demo_House", 480, 480));
    EXPECT_EQ(cache.stats().uploaded, 6);
    // A new size of the street, too large for a page: its texture is made, made again and filled, a
    // step a round, and takes over in the fourth.
    EXPECT_TRUE(standsIn("Images/Demo/Demo_Street", 720, 310));
    cache.FinishLoading();
    for (int steps : {4, 5, 6}) {
        r->Present();
        EXPECT_EQ(cache.stats().steps, steps);
        EXPECT_TRUE(standsIn("Images/Demo/Demo_Street", 720, 310));
    }
    r->Present();
    EXPECT_FALSE(standsIn("Images/Demo/Demo_Street", 720, 310));
    EXPECT_EQ(cache.stats().uploaded, 7);
}
