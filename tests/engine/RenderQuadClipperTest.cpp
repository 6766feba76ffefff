#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/QuadClipper.h"

using engine::backend::QuadClipper;

namespace {

void AddQuad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FRect r, SDL_FRect uv) {
    const int base = static_cast<int>(v.size());
    const SDL_Color white{255, 255, 255, 255};
    v.push_back({{r.x, r.y}, white, {uv.x, uv.y}});
    v.push_back({{r.x + r.w, r.y}, white, {uv.x + uv.w, uv.y}});
    v.push_back({{r.x + r.w, r.y + r.h}, white, {uv.x + uv.w, uv.y + uv.h}});
    v.push_back({{r.x, r.y + r.h}, white, {uv.x, uv.y + uv.h}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

TEST(QuadClipper, QuadsAreCutToTheOutputWithTheirTextureAndDroppedWhenOutside) {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    AddQuad(v, idx, {10, 10, 20, 20}, {0, 0, 1, 1});          // inside: unchanged
    AddQuad(v, idx, {90, -10, 20, 40}, {0, 0, 1, 1});         // over the right and top edges
    AddQuad(v, idx, {150, 10, 20, 20}, {0, 0, 1, 1});         // wholly outside
    AddQuad(v, idx, {-10, 50, 20, 10}, {0.5f, 0, -0.5f, 1});  // mirrored picture over the left edge
    EXPECT_TRUE(QuadClipper::Clip(v, idx, 100, 80));          // all upright: the draw can be filled as rectangles
    ASSERT_EQ(idx.size(), 18u);                               // the one outside is gone
    EXPECT_EQ(v[0].position.x, 10);
    EXPECT_EQ(v[2].tex_coord.x, 1);
    // The second: x 90..100 of 90..110 keeps u 0..0.5; y 0..30 of -10..30 keeps v 0.25..1.
    EXPECT_EQ(v[4].position.x, 90);
    EXPECT_EQ(v[4].position.y, 0);
    EXPECT_EQ(v[6].position.x, 100);
    EXPECT_FLOAT_EQ(v[6].tex_coord.x, 0.5f);
    EXPECT_FLOAT_EQ(v[4].tex_coord.y, 0.25f);
    EXPECT_EQ(v[6].tex_coord.y, 1);
    // The mirrored one keeps its right half, u 0.25..0.
    EXPECT_EQ(v[12].position.x, 0);
    EXPECT_FLOAT_EQ(v[12].tex_coord.x, 0.25f);
    EXPECT_FLOAT_EQ(v[13].tex_coord.x, 0);
    // Every quad stays upright with shared edges, as the rasteriser's rectangle test needs.
    for (size_t i = 0; i < idx.size(); i += 6) {
        const SDL_Vertex* q = &v[static_cast<size_t>(idx[i])];
        EXPECT_EQ(q[0].position.y, q[1].position.y);
        EXPECT_EQ(q[1].position.x, q[2].position.x);
        EXPECT_EQ(q[0].tex_coord.x, q[3].tex_coord.x);
        EXPECT_EQ(q[1].tex_coord.y, q[0].tex_coord.y);
    }
}

TEST(QuadClipper, TrianglesThatAreNoUprightQuadPassUnchanged) {
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Vertex> v = {
        {{-10, 0}, white, {0, 0}}, {{50, -20}, white, {1, 0}}, {{60, 40}, white, {1, 1}}, {{0, 50}, white, {0, 1}}};
    std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    const auto before = v;
    EXPECT_FALSE(QuadClipper::Clip(v, idx, 100, 100));
    ASSERT_EQ(idx.size(), 6u);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].position.x, before[i].position.x);
    std::vector<int> fan = {0, 1, 2};
    EXPECT_FALSE(QuadClipper::Clip(v, fan, 100, 100));
    EXPECT_EQ(fan.size(), 3u);
}

}  // namespace
