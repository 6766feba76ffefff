#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/PictureSizing.h"
#include "engine/resources/Resources.h"

using namespace engine;
using engine::backend::TextureCache;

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

// A new size of a picture someone draws is made on the worker; the size they hold stands in.
TEST(TextureBudget, ANewSizeOfAHeldPictureIsMadeAheadWhileTheOldOneStandsIn) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    auto& cache = r->textures();
    cache.SetLoadAhead(true);
    // Nothing to stand in: made now, and drawn this frame from a texture of its own.
    TexturePtr first = r->LoadPicture("Images/Demo/Demo_Figure", 70, 85);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 70);
    ASSERT_TRUE(first->coverage());
    // Between frames it moves to an atlas page (the page made first, in two steps), where a later
    // frame finds it.
    for (int frame = 0; frame < 3; ++frame) cache.UploadFinished(TextureCache::kUploadBudget);
    first = r->LoadPicture("Images/Demo/Demo_Figure", 70, 85);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->standIn());
    EXPECT_EQ(first->width(), 70);
    TexturePtr meanwhile = r->LoadPicture("Images/Demo/Demo_Figure", 140, 170);
    ASSERT_TRUE(meanwhile);
    EXPECT_TRUE(meanwhile->standIn());
    EXPECT_EQ(meanwhile->width(), 70);
    cache.FinishLoading();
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

// Draws `t` 1:1 over the whole of `r` and reads back what shows.
std::vector<Uint32> Drawn(backend::SdlRenderer& r, const Texture& t) {
    r.SetTarget(nullptr);
    r.Clear({0, 0, 0, 1});
    const Rect all{{0, 0}, {static_cast<float>(t.width()), static_cast<float>(t.height())}};
    r.DrawTexture(t, all, all, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Alpha);
    SDL_Surface* shot = r.ReadPixels();
    std::vector<Uint32> out;
    for (int y = 0; shot && y < shot->h; ++y) {
        const auto* row = static_cast<const Uint32*>(shot->pixels) + y * shot->pitch / 4;
        out.insert(out.end(), row, row + shot->w);
    }
    SDL_FreeSurface(shot);
    return out;
}

// A picture too large for the atlas is uploaded over several frames, one step each (the texture,
// its storage, the copy), and ends up the same picture as one made at once.
TEST(TextureBudget, ALargePictureUploadedOverSeveralFramesEndsUpWhole) {
    const int w = 700, h = 300;
    auto atOnce = backend::SdlRenderer::Offscreen(w, h, {});
    TexturePtr whole = atOnce->LoadPicture("Images/Demo/Demo_Street", w, h);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->width(), w);
    auto r = backend::SdlRenderer::Offscreen(w, h, {});
    auto& cache = r->textures();
    cache.SetLoadAhead(true);
    r->PrefetchPicture("Images/Demo/Demo_Street", w, h);
    int frames = 0;
    for (int tries = 0; cache.memoryBytes() == 0 && tries < 5000; ++tries) {
        const double before = cache.stats().uploadSeconds;
        cache.UploadFinished(1);
        if (cache.stats().uploadSeconds > before) ++frames;
        else SDL_Delay(1);  // the worker is still making it
    }
    EXPECT_EQ(frames, 3);
    TexturePtr staged = r->LoadPicture("Images/Demo/Demo_Street", w, h);
    ASSERT_TRUE(staged);
    EXPECT_FALSE(staged->standIn());
    ASSERT_EQ(staged->width(), w);
    ASSERT_TRUE(staged->coverage());
    EXPECT_EQ(Drawn(*r, *staged), Drawn(*atOnce, *whole));
}
