#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/LitParts.h"

using engine::backend::LitParts;

namespace {

const SDL_Color kGrey{200, 100, 40, 255};

void AddQuad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FRect r, SDL_FRect uv) {
    const int base = static_cast<int>(v.size());
    v.push_back({{r.x, r.y}, kGrey, {uv.x, uv.y}});
    v.push_back({{r.x + r.w, r.y}, kGrey, {uv.x + uv.w, uv.y}});
    v.push_back({{r.x + r.w, r.y + r.h}, kGrey, {uv.x + uv.w, uv.y + uv.h}});
    v.push_back({{r.x, r.y + r.h}, kGrey, {uv.x, uv.y + uv.h}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

double Area(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, size_t at) {
    const SDL_FPoint a = v[idx[at]].position, b = v[idx[at + 1]].position, c = v[idx[at + 2]].position;
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
}

bool Inside(SDL_FPoint p, const engine::Rect& r) {
    return p.x >= r.min.x && p.x <= r.Max().x && p.y >= r.min.y && p.y <= r.Max().y;
}

// Every piece lies wholly inside the lit rectangle and keeps its colour, or wholly outside it and is
// darkened; the pieces together cover what was drawn.
void ExpectPiecesSplitAtTheEdge(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, const engine::Rect& lit,
                                double area) {
    double covered = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const double a = Area(v, idx, i);
        covered += a;
        if (a == 0) continue;
        SDL_FPoint mid{(v[idx[i]].position.x + v[idx[i + 1]].position.x + v[idx[i + 2]].position.x) / 3,
                       (v[idx[i]].position.y + v[idx[i + 1]].position.y + v[idx[i + 2]].position.y) / 3};
        const bool in = Inside(mid, lit);
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& p = v[idx[i + k]];
            const bool within = p.position.x > lit.min.x && p.position.x < lit.Max().x && p.position.y > lit.min.y &&
                                p.position.y < lit.Max().y;
            if (in) EXPECT_TRUE(Inside(p.position, lit)) << "piece " << i / 3 << " reaches out of the light";
            else EXPECT_FALSE(within) << "piece " << i / 3 << " reaches into the light";
            EXPECT_EQ(p.color.r, in ? 200 : 100) << "piece " << i / 3;
            EXPECT_EQ(p.color.g, in ? 100 : 50);
            EXPECT_EQ(p.color.a, 255);
        }
    }
    EXPECT_NEAR(covered, area, 0.05);
}

TEST(LitParts, QuadsOverALitEdgeAreCutAlongItAndDarkenedOnlyOutside) {
    LitParts parts;
    const engine::Rect lit{{100, 0}, {100, 60}};
    parts.Set({0.5f, 0.5f, 0.25f, 1}, {lit});
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    AddQuad(v, idx, {120, 10, 40, 20}, {0, 0, 1, 1});  // inside: as it was
    AddQuad(v, idx, {300, 10, 40, 20}, {0, 0, 1, 1});  // outside: one quad, darkened
    AddQuad(v, idx, {50, 40, 100, 40}, {0, 0, 1, 1});  // over the left and bottom edges
    parts.Darken(v, idx);
    ASSERT_EQ(idx.size() % 6, 0u);
    EXPECT_EQ(v[0].color.r, 200);
    EXPECT_EQ(v[4].color.r, 100);
    EXPECT_EQ(v[4].color.b, 10);
    ExpectPiecesSplitAtTheEdge(v, idx, lit, 40 * 20 * 2 + 100 * 40);
    // The cut quad: x 50..100 | 100..150 and y 40..60 | 60..80; the cells outside in a row are one quad.
    EXPECT_EQ(idx.size(), 6u * (2 + 3));
    for (size_t i = 8; i < v.size(); ++i) {
        // The texture stays where it was: u runs 0..1 over x 50..150, v 0..1 over y 40..80.
        EXPECT_FLOAT_EQ(v[i].tex_coord.x, (v[i].position.x - 50) / 100);
        EXPECT_FLOAT_EQ(v[i].tex_coord.y, (v[i].position.y - 40) / 40);
    }
}

TEST(LitParts, TurnedTrianglesAreCutIntoPiecesThatShareTheirEdgesExactly) {
    LitParts parts;
    const engine::Rect lit{{100, 100}, {200, 100}};
    parts.Set({0.5f, 0.5f, 0.25f, 1}, {lit});
    std::vector<SDL_Vertex> v{{{80, 90}, kGrey, {0, 0}}, {{320, 130}, kGrey, {1, 0}}, {{150, 260}, kGrey, {0, 1}}};
    std::vector<int> idx{0, 1, 2};
    const double area = Area(v, idx, 0);
    parts.Darken(v, idx);
    ASSERT_GT(idx.size(), 3u);
    ExpectPiecesSplitAtTheEdge(v, idx, lit, area);
    // A point cut on an edge is the same to the bit in both pieces beside it: no pixel is drawn twice.
    int shared = 0;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (v[i].position.x == v[j].position.x && v[i].position.y == v[j].position.y) ++shared;
            else if (std::abs(v[i].position.x - v[j].position.x) < 1e-3f &&
                     std::abs(v[i].position.y - v[j].position.y) < 1e-3f)
                ADD_FAILURE() << "two pieces meet at nearly, not exactly, the same point";
    EXPECT_GT(shared, 0);
}

}  // namespace
