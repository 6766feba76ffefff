#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/SdlRenderer.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/StartPictures.h"
#include "engine/render/PictureSizing.h"

using namespace engine;
using engine::backend::SdlRenderer;
using engine::backend::SdlTexture;
using engine::backend::StartPictures;

namespace {

// One of this process's own: runs of the suite side by side keep apart.
std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (name + std::string("-") + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// What a first frame asks for: small pictures that share atlas pages, one too large for them, a part.
const std::vector<StartPictures::Ask> kAsks = {
    {"Images/Demo/Demo_Figure", 70, 85},
    {"Images/Demo/Demo_Lamp", 40, 200},
    {"Images/Demo/Demo_Street", 700, 300},
    {"Images/Demo/Demo_House", 300, 300},
    {PictureSizing::PartPath("Images/Demo/Demo_Street", {100, 50, 200, 100}), 400, 200},
    {"Images/Demo/Demo_Card", 500, 400},
    {"Images/Demo/Demo_Bar", 300, 40},
    {"Images/Demo/Demo_Gauge", 450, 450},
    {"Images/Demo/Demo_GaugeBack", 450, 450},
    {"Images/Demo/Demo_Figure", 140, 170},
    {"Images/Demo/Demo_House", 480, 480},
    {"Images/Demo/Demo_Card", 450, 360},
};

// Where each picture landed (page by order of first use, texels on it) and every texel of every page.
struct Layout {
    std::vector<std::vector<int>> places;
    std::vector<std::vector<Uint32>> pages;
};

std::vector<Uint32> PageTexels(SdlRenderer& r, const SdlTexture& picture) {
    SdlTexture page(picture.shared(), {0, 0, picture.pageWidth(), picture.pageHeight()}, picture.pageWidth(),
                    picture.pageHeight());
    r.SetTarget(nullptr);
    r.Clear({0, 0, 0, 0});
    const Rect all{{0, 0}, {static_cast<float>(page.pageWidth()), static_cast<float>(page.pageHeight())}};
    r.DrawTexture(page, all, all, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
    SDL_Surface* shot = r.ReadPixels();
    std::vector<Uint32> out;
    for (int y = 0; shot && y < shot->h; ++y) {
        const auto* row = static_cast<const Uint32*>(shot->pixels) + y * shot->pitch / 4;
        out.insert(out.end(), row, row + shot->w);
    }
    SDL_FreeSurface(shot);
    return out;
}

Layout LayOut(SdlRenderer& r, const std::vector<TexturePtr>& pictures) {
    Layout out;
    std::map<SDL_Texture*, int> pages;
    for (const TexturePtr& t : pictures) {
        const auto& s = static_cast<const SdlTexture&>(*t);
        auto [page, added] = pages.try_emplace(s.sdl(), static_cast<int>(pages.size()));
        if (added) out.pages.push_back(PageTexels(r, s));
        out.places.push_back({page->second, s.area().x, s.area().y, s.area().w, s.area().h});
    }
    return out;
}

std::vector<TexturePtr> AskAll(SdlRenderer& r) {
    std::vector<TexturePtr> out;
    for (const auto& a : kAsks) {
        out.push_back(r.LoadPicture(a.path, a.width, a.height));
        EXPECT_TRUE(out.back()) << a.path;
    }
    return out;
}

// The next start makes the last start's first pictures on the workers, in whatever order they finish
// and while they are being asked for, along with pictures asked for ahead that nobody asks for yet;
// the pages still come out exactly as they do when every picture is made in turn as it is asked for.
TEST(TextureStart, PicturesMadeOnTheWorkersAreLaidOutAsIfMadeInTurn) {
    auto serial = SdlRenderer::Offscreen(1024, 1024, {});
    const std::vector<TexturePtr> inTurn = AskAll(*serial);
    const Layout expected = LayOut(*serial, inTurn);
    ASSERT_GE(expected.pages.size(), 3u);  // two atlas pages and the large picture's own texture

    const auto folder = FreshFolder("homeward-start-pictures");
    {
        auto last = SdlRenderer::Offscreen(1024, 1024, folder);
        last->textures().SetLoadAhead(true);
        AskAll(*last);
        last->textures().FirstFrameShown();
        last->LoadPicture("Images/Demo/Demo_House", 100, 100);  // after the first frame: not listed
    }
    auto next = SdlRenderer::Offscreen(1024, 1024, folder);
    auto& cache = next->textures();
    cache.SetLoadAhead(true);
    for (int w : {90, 60, 120}) next->PrefetchPicture("Images/Demo/Demo_Card", w, w);
    const std::vector<TexturePtr> ahead = AskAll(*next);
    EXPECT_EQ(cache.stats().made, 1);  // the first, which vouched for the list; the rest came from the workers
    const Layout got = LayOut(*next, ahead);
    EXPECT_EQ(got.places, expected.places);
    EXPECT_TRUE(got.pages == expected.pages);
    // A start that begins with another picture makes none of the list.
    auto other = SdlRenderer::Offscreen(64, 64, folder);
    other->textures().SetLoadAhead(true);
    other->LoadPicture("Images/Demo/Demo_House", 300, 300);
    other->textures().FinishLoading();
    EXPECT_EQ(other->textures().stats().diskHits, 1);
    other.reset();
    next.reset();
    std::filesystem::remove_all(folder);
}

TEST(TextureStart, TheListIsTheFirstFramesAsksAndIsWrittenOnlyWhenItChanged) {
    const auto folder = FreshFolder("homeward-start-list");
    std::filesystem::create_directories(folder);
    const auto file = folder / "start.list";
    {
        StartPictures first(file);
        EXPECT_TRUE(first.last().empty());
        first.Note("Images/A", 10, 20);
        first.Note("Images/B#1,2,3,4", 30, 40);
        first.Shown();
        first.Note("Images/C", 50, 60);  // a later frame's
    }
    StartPictures second(file);
    const std::vector<StartPictures::Ask> listed = {{"Images/A", 10, 20}, {"Images/B#1,2,3,4", 30, 40}};
    EXPECT_EQ(second.last(), listed);
    const auto written = std::filesystem::last_write_time(file);
    std::filesystem::last_write_time(file, written - std::chrono::hours(1));
    for (const auto& a : listed) second.Note(a.path, a.width, a.height);
    second.Shown();
    EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
    // A damaged line is passed over.
    std::ofstream(file, std::ios::app) << "x y Images/Broken\n0 5 Images/Empty\n";
    EXPECT_EQ(StartPictures(file).last(), listed);
    std::filesystem::remove_all(folder);
}

}  // namespace
