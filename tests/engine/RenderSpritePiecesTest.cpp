#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/DrawSystem.h"
#include "engine/render/OcclusionGrid.h"
#include "engine/render/PictureSizing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A backend that rasterises on the CPU in spirit: it asks sprites for pieces and keeps the
// triangles they send. Pictures are 160x160: "Opaque" is solid, "Ring" solid but for a see-through
// 100x100 hole in its middle.
class PieceBackend : public RenderBackend {
public:
    std::vector<Rect> drawn;   // one rectangle per quad of two triangles
    std::vector<Rect> bounds;  // the same quads' bounds, whichever way they are turned
    std::vector<Rect> copied;  // the quads drawn without blending
    int wholes = 0;            // pictures drawn whole
    int clears = 0;
    int wholeAsks = 0;  // pictures asked for without being cut to what shows

    int width() const override { return 1920; }
    int height() const override { return 1080; }
    bool DrawsSpritesInPieces() const override { return true; }
    TexturePtr LoadPicture(const std::string& asked, int, int) override {
        std::string path;
        if (!PictureSizing::SplitTrimmedPath(asked, path)) ++wholeAsks;
        if (path == "Cut") {
            std::vector<uint32_t> px(40 * 20, 0xFF000000u);
            auto t = std::make_shared<Texture>(40, 20);
            t->SetCoverage(std::make_unique<AlphaCoverage>(40, 20, px.data(), 40));
            t->SetPart({{100.f / 160, 30.f / 160}, {40.f / 160, 20.f / 160}});
            return t;
        }
        std::vector<uint32_t> px(160 * 160, 0xFF000000u);
        if (path == "Ring")
            for (int y = 30; y < 130; ++y)
                for (int x = 30; x < 130; ++x) px[y * 160 + x] = 0;
        auto t = std::make_shared<Texture>(160, 160);
        t->SetCoverage(std::make_unique<AlphaCoverage>(160, 160, px.data(), 160));
        return t;
    }
    Vec2 PictureSize(const std::string&) override { return {160, 160}; }
    TexturePtr RenderText(const TextStyle&) override { return nullptr; }
    Vec2 MeasureText(const TextStyle&) override { return {}; }
    void DrawTexture(const Texture&, const Rect&, const Rect& dest, float, Vec2, bool, bool, Color,
                     BlendMode) override {
        drawn.push_back(dest);
        ++wholes;
    }
    void DrawTriangles(const Texture*, const std::vector<Vertex2D>& v, const std::vector<int>&,
                       BlendMode blend) override {
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            drawn.push_back({v[i].position, v[i + 2].position - v[i].position});
            if (blend == BlendMode::Copy) copied.push_back(drawn.back());
            Vec2 lo = v[i].position, hi = v[i].position;
            for (size_t k = i; k < i + 4; ++k) {
                lo = {std::min(lo.x, v[k].position.x), std::min(lo.y, v[k].position.y)};
                hi = {std::max(hi.x, v[k].position.x), std::max(hi.y, v[k].position.y)};
            }
            bounds.push_back({lo, hi - lo});
        }
    }
    void FillRect(const Rect&, Color, BlendMode) override {}
    void DrawLine(Vec2, Vec2, Color) override {}
    void SetClip(const Rect*) override {}
    TexturePtr CreateTarget(int, int) override { return nullptr; }
    void SetTarget(Texture*) override {}
    void Clear(Color) override { ++clears; }
};

class SpritePieces : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        RenderBackend::SetCurrent(&backend);
        context.backend = &backend;
        context.pixelsPerUnit = 100;
        grid.Reset(1920, 1080);
    }
    void TearDown() override {
        World::Reset();
        RenderBackend::SetCurrent(nullptr);
    }

    SpriteRenderer* Sprite(const char* picture, Vec2 at) {
        GameObject* o = World::Get().CreateObject(picture);
        o->transform()->SetLocalPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = picture;
        return s;
    }
    // Front to back, then drawn back to front, as the draw system does.
    void DrawFrame(const std::vector<SpriteRenderer*>& backToFront) {
        for (auto i = backToFront.rbegin(); i != backToFront.rend(); ++i) (*i)->PrepareDraw(context, grid);
        for (SpriteRenderer* s : backToFront) s->Draw(context);
    }
    static bool Inside(const std::vector<Rect>& rects, Vec2 p) {
        for (const Rect& r : rects)
            if (r.min.x <= p.x && p.x < r.min.x + r.size.x && r.min.y <= p.y && p.y < r.min.y + r.size.y) return true;
        return false;
    }

    PieceBackend backend;
    DrawContext context;
    OcclusionGrid grid;
};

TEST_F(SpritePieces, ASolidPictureIsOnePiece) {
    DrawFrame({Sprite("Opaque", {-0.48f, 0.28f})});  // centre (912, 512): corners on 16 px cells
    ASSERT_EQ(backend.drawn.size(), 1u);
    EXPECT_EQ(backend.drawn[0].min, (Vec2{832, 432}));
    EXPECT_EQ(backend.drawn[0].size, (Vec2{160, 160}));
    EXPECT_EQ(backend.copied.size(), 1u);  // nothing in it to blend
}

// Only a picture drawn fully opaque is copied: a see-through one blends over what lies beneath.
TEST_F(SpritePieces, AFadedPictureIsBlendedWhole) {
    SpriteRenderer* s = Sprite("Opaque", {-0.48f, 0.28f});
    s->color.a = 0.9f;
    DrawFrame({s});
    EXPECT_EQ(backend.drawn.size(), 1u);
    EXPECT_TRUE(backend.copied.empty());
}

TEST_F(SpritePieces, PiecesCoverEveryTexelThatShowsAndSkipAHoleTooWideToBridge) {
    DrawFrame({Sprite("Ring", {0.03f, -0.07f})});  // off the cell grid
    const float left = 960 + 3 - 80, top = 540 + 7 - 80;
    for (float y = 0.5f; y < 160; y += 4)
        for (float x = 0.5f; x < 160; x += 4) {
            if (x >= 30 && x < 130 && y >= 30 && y < 130) continue;  // the hole
            EXPECT_TRUE(Inside(backend.drawn, {left + x, top + y})) << x << "," << y;
        }
    EXPECT_FALSE(Inside(backend.drawn, {left + 80, top + 80}));  // the middle of the hole
    // The solid band round the hole is copied, in a few pieces, and every copied pixel samples only
    // solid texels (bilinear taps included): the rim and the hole's edge are blended.
    EXPECT_FALSE(backend.copied.empty());
    EXPECT_LE(backend.drawn.size(), 12u);
    for (const Rect& r : backend.copied) {
        const float x0 = r.min.x - left, y0 = r.min.y - top, x1 = x0 + r.size.x, y1 = y0 + r.size.y;
        EXPECT_TRUE(x0 >= 1 && y0 >= 1 && x1 <= 159 && y1 <= 159) << x0 << "," << y0;
        const bool clearOfHole = x1 <= 29 || x0 >= 131 || y1 <= 29 || y0 >= 131;
        EXPECT_TRUE(clearOfHole) << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

// A texture holding only a part of its picture is drawn where that part of the whole goes: mirrored
// with the picture when flipped, and turned about the same pivot.
TEST_F(SpritePieces, ACutPictureIsDrawnInItsPartsPlace) {
    struct Case {
        bool flipX;
        bool flipY;
        float degrees;
        Vec2 corner;  // where the part's top-left lands (upright: the bounds' top-left)
    } cases[] = {
        {false, false, 0, {932, 462}},  // the whole spans 832..992 x 432..592
        {true, false, 0, {852, 462}},
        {false, true, 0, {932, 542}},
        {false, false, 90, {862, 452}},  // a quarter turn about the centre (912, 512), as the whole turns
    };
    for (const Case& c : cases) {
        World::Reset();
        backend.drawn.clear();
        backend.bounds.clear();
        grid.Reset(1920, 1080);
        SpriteRenderer* s = Sprite("Cut", {-0.48f, 0.28f});
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        s->transform()->SetLocalRotation(c.degrees);
        DrawFrame({s});
        ASSERT_FALSE(backend.bounds.empty());
        Vec2 lo = backend.bounds[0].min, hi = backend.bounds[0].Max();
        for (const Rect& r : backend.bounds) {
            lo = {std::min(lo.x, r.min.x), std::min(lo.y, r.min.y)};
            hi = {std::max(hi.x, r.Max().x), std::max(hi.y, r.Max().y)};
        }
        const Vec2 size = c.degrees == 0 ? Vec2{40, 20} : Vec2{20, 40};
        EXPECT_NEAR(lo.x, c.corner.x, 0.01f) << c.flipX << c.flipY << c.degrees;
        EXPECT_NEAR(lo.y, c.corner.y, 0.01f) << c.flipX << c.flipY << c.degrees;
        EXPECT_NEAR(hi.x - lo.x, size.x, 0.01f) << c.flipX << c.flipY << c.degrees;
        EXPECT_NEAR(hi.y - lo.y, size.y, 0.01f) << c.flipX << c.flipY << c.degrees;
    }
    EXPECT_EQ(backend.wholeAsks, 0);
}

TEST_F(SpritePieces, WhatASolidPictureInFrontHidesIsNotDrawnBehindIt) {
    SpriteRenderer* back = Sprite("Ring", {-0.48f, 0.28f});
    SpriteRenderer* front = Sprite("Opaque", {-0.48f, 0.28f});
    DrawFrame({back, front});
    ASSERT_EQ(backend.drawn.size(), 1u);  // only the front one
}

// A turned picture leaves out the parts that show nothing, as an upright one does, and its pieces
// turn with it about its pivot; it hides nothing behind it, since its edges cross the cells aslant.
TEST_F(SpritePieces, ATurnedPictureIsDrawnInTurnedPiecesAndHidesNothing) {
    SpriteRenderer* back = Sprite("Opaque", {0, 0});
    SpriteRenderer* ring = Sprite("Ring", {0, 0});
    ring->pivot = {0, 0};                     // its bottom-left corner on the screen's centre
    ring->transform()->SetLocalRotation(90);  // a quarter turn up and to the left of the centre
    ring->PrepareDraw(context, grid);
    back->PrepareDraw(context, grid);
    back->Draw(context);
    const std::vector<Rect> behind = backend.bounds;
    ring->Draw(context);
    EXPECT_EQ(backend.wholes, 0);
    std::vector<Rect> turned(backend.bounds.begin() + static_cast<long>(behind.size()), backend.bounds.end());
    ASSERT_GE(turned.size(), 2u);
    EXPECT_LE(turned.size(), 4u);
    // Turned a quarter, the picture spans x 800..960 and y 380..540 on the screen.
    for (float y = 0.5f; y < 160; y += 4)
        for (float x = 0.5f; x < 160; x += 4) {
            if (x >= 30 && x < 130 && y >= 30 && y < 130) continue;  // the hole
            EXPECT_TRUE(Inside(turned, {800 + x, 380 + y})) << x << "," << y;
        }
    EXPECT_FALSE(Inside(turned, {880, 460}));  // the middle of the hole
    // The back one whole: nothing of it is hidden.
    for (float y = 460.5f; y < 620; y += 4)
        for (float x = 880.5f; x < 1040; x += 4) EXPECT_TRUE(Inside(behind, {x, y})) << x << "," << y;
}

// The screen is cleared only where something of the clear could show: not behind a solid picture
// over the whole screen, but behind one with a hole, or one that leaves an edge uncovered.
TEST_F(SpritePieces, TheScreenIsClearedUnlessSolidPicturesCoverAllOfIt) {
    struct Case {
        const char* picture;
        Vec2 size;
        int clears;
    } cases[] = {{"Opaque", {20, 11}, 0}, {"Ring", {20, 11}, 1}, {"Opaque", {20, 10.7f}, 1}};
    for (const Case& c : cases) {
        World::Reset();
        backend.clears = 0;
        Sprite(c.picture, {0, 0})->size = c.size;
        DrawSystem::Draw(backend);
        EXPECT_EQ(backend.clears, c.clears) << c.picture << " " << c.size.y;
    }
}

}  // namespace
