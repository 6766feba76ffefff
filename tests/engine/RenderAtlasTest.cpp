#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/SdlRenderer.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/TextureAtlas.h"

using namespace engine;
using engine::backend::SdlTexture;
using engine::backend::TextureAtlas;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture whose every texel is different, so a misplaced read shows.
Surface Picture(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * s->pitch / 4 + x] =
                0xFF000000u | static_cast<Uint32>(x * 40) << 16 | static_cast<Uint32>(y * 40) << 8 | 0x80;
    return s;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(RenderAtlas, PicturesShareAPageWithoutTouchingAndLargeOnesStayOut) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    TextureAtlas atlas(r->sdl());
    std::vector<TexturePtr> placed;
    double area = 0;
    for (int i = 0; i < 120; ++i) {
        Surface s = Picture(20 + i * 37 % 200, 15 + i * 53 % 180);
        TexturePtr t = atlas.Place(s.get());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), s->w);
        placed.push_back(t);
        area += (s->w + 2) * (s->h + 2);
    }
    // Pages are at least half full on average.
    EXPECT_LE(atlas.pageCount(),
              static_cast<int>(area / (0.5 * TextureAtlas::kPageSize * TextureAtlas::kPageSize)) + 1);
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& a = static_cast<const SdlTexture&>(*placed[i]);
        SDL_Rect withBorder{a.area().x - 1, a.area().y - 1, a.area().w + 2, a.area().h + 2};
        EXPECT_GE(withBorder.x, 0);
        EXPECT_LE(withBorder.x + withBorder.w, TextureAtlas::kPageSize);
        EXPECT_LE(withBorder.y + withBorder.h, TextureAtlas::kPageSize);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const auto& b = static_cast<const SdlTexture&>(*placed[j]);
            if (a.sdl() != b.sdl()) continue;
            EXPECT_FALSE(Overlap(withBorder, b.area())) << i << " and " << j;
        }
    }
    Surface large = Picture(TextureAtlas::kLargest + 1, 10);
    EXPECT_FALSE(atlas.Place(large.get()));
}

// Pictures come and go at new sizes as the street goes by: the room of those no texture holds is used
// again, so the pages do not grow with the walk, and a stand-in sharing a picture's lease keeps its area.
TEST(RenderAtlas, TheAreaOfAPictureLetGoIsUsedAgainAndAPageWithoutPicturesGoes) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    TextureAtlas atlas(r->sdl());
    std::vector<TexturePtr> kept;
    for (int round = 0; round < 30; ++round) {
        std::vector<TexturePtr> passing;
        for (int i = 0; i < 12; ++i) {
            Surface s = Picture(60 + (round * 7 + i * 13) % 140, 50 + (round * 11 + i * 5) % 150);
            passing.push_back(atlas.Place(s.get()));
            ASSERT_TRUE(passing.back());
        }
        kept.push_back(passing.front());  // one of each round stays on screen
    }
    EXPECT_LE(atlas.pageCount(), 2);
    const auto& held = static_cast<const SdlTexture&>(*kept.back());
    auto standIn =
        std::make_shared<SdlTexture>(held.shared(), held.area(), held.pageWidth(), held.pageHeight(), held.lease());
    kept.clear();
    for (int i = 0; i < 40; ++i) {
        Surface s = Picture(90, 90);
        TexturePtr t = atlas.Place(s.get());
        const auto& placed = static_cast<const SdlTexture&>(*t);
        if (placed.sdl() == standIn->sdl()) {
            EXPECT_FALSE(Overlap(placed.area(), standIn->area())) << i;
        }
    }
    standIn.reset();
    atlas.DropUnused();
    EXPECT_EQ(atlas.pageCount(), 0);
}

TEST(RenderAtlas, APictureDrawsItsOwnTexelsAndItsEdgeRepeatsAroundIt) {
    auto r = backend::SdlRenderer::Offscreen(16, 9, {});
    TextureAtlas atlas(r->sdl());
    Surface first = Picture(5, 3);
    Surface picture = Picture(4, 4);
    TexturePtr before = atlas.Place(first.get());  // so the picture sits beside another one
    TexturePtr t = atlas.Place(picture.get());
    ASSERT_TRUE(t);
    r->SetTarget(nullptr);
    r->Clear({0, 0, 0, 1});
    // One texel more on every side than the picture has.
    r->DrawTexture(*t, {{-1, -1}, {6, 6}}, {{0, 0}, {6, 6}}, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Alpha);
    SDL_Surface* shot = r->ReadPixels();
    ASSERT_TRUE(shot);
    auto at = [&](int x, int y) {
        return static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xFFFFFFu;
    };
    auto texel = [&](int x, int y) {
        return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] & 0xFFFFFFu;
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x + 1, y + 1), texel(x, y)) << x << "," << y;
    EXPECT_EQ(at(0, 0), texel(0, 0));
    EXPECT_EQ(at(5, 2), texel(3, 1));
    EXPECT_EQ(at(2, 5), texel(1, 3));
    SDL_FreeSurface(shot);
}

}  // namespace

// A page made ahead takes two steps and is the one the next picture without room goes onto.
TEST(RenderAtlas, TheNextPageIsMadeAheadInStepsAndTakesThePictureThatHadNoRoom) {
    auto r = backend::SdlRenderer::Offscreen(64, 64, {});
    TextureAtlas atlas(r->sdl());
    Surface half = Picture(TextureAtlas::kLargest, TextureAtlas::kLargest);
    std::vector<TexturePtr> held;
    held.push_back(atlas.Place(half.get()));  // a page holds one
    ASSERT_FALSE(atlas.HasRoom(half->w, half->h));
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_TRUE(atlas.PrepareNextPage());
    EXPECT_TRUE(atlas.PrepareNextPage());
    EXPECT_FALSE(atlas.PrepareNextPage());
    EXPECT_EQ(atlas.pageCount(), 1);  // not a page of the atlas until a picture needs it
    TexturePtr next = atlas.Place(half.get());
    ASSERT_TRUE(next);
    EXPECT_EQ(atlas.pageCount(), 2);
    EXPECT_TRUE(atlas.PrepareNextPage());  // the one made ahead was used
}
