// Rain that nobody draws for a while (a headless run) shows the same drops, once drawn, as rain drawn
// every frame, whatever changed between those frames.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Keeps the corners of every quad drawn.
class CornerBackend : public RenderBackend {
public:
    // Grows with each DrawTriangles call and is not emptied here, so one backend should serve one
    // draw.
    std::vector<Vertex2D> corners;

    int width() const override { return 1920; }
    int height() const override { return 1080; }
    // Gives a texture for whatever path is asked, in the size PictureSize reports, so no image
    // file is needed.
    TexturePtr LoadPicture(const std::string&, int, int) override { return std::make_shared<Texture>(4, 12); }
    Vec2 PictureSize(const std::string&) override { return {4, 12}; }
    TexturePtr RenderText(const TextStyle&) override { return nullptr; }
    Vec2 MeasureText(const TextStyle&) override { return {}; }
    void DrawTexture(const Texture&, const Rect&, const Rect&, float, Vec2, bool, bool, Color, BlendMode) override {}
    void DrawTriangles(const Texture*, const std::vector<Vertex2D>& v, const std::vector<int>&, BlendMode) override {
        corners.insert(corners.end(), v.begin(), v.end());
    }
    void FillRect(const Rect&, Color, BlendMode) override {}
    void DrawLine(Vec2, Vec2, Color) override {}
    void SetClip(const Rect*) override {}
    TexturePtr CreateTarget(int, int) override { return nullptr; }
    void SetTarget(Texture*) override {}
    void Clear(Color) override {}
};

class ParticleCatchUp : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        FrameLoop::ResetClock();
    }
    void TearDown() override { World::Reset(); }

    // The settings are the same for every shower, so two of one kind differ only in name and in
    // how often they are drawn.
    static ParticleSystem* Shower(const char* name, ParticleSystem::Kind kind) {
        auto* p = World::Get().CreateObject(name)->AddComponent<ParticleSystem>();
        p->kind = kind;
        p->followView = false;
        p->groundY = -3;
        p->maxParticles = 120;  // reached: the cap and the ring limit take part
        return p;
    }

    // A new backend for each call keeps the result to the corners of this one draw.
    static std::vector<Vertex2D> Drawn(ParticleSystem* p) {
        CornerBackend backend;
        DrawContext context;
        context.backend = &backend;
        p->Draw(context);
        return backend.corners;
    }

    // Compares bytes, not values within a tolerance: a drop off by one bit fails. The empty check
    // keeps memcmp from being handed the null pointer an empty vector may give.
    static bool Same(const std::vector<Vertex2D>& a, const std::vector<Vertex2D>& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    }
};

TEST_F(ParticleCatchUp, RainDrawnOnlyAtTheEndMatchesRainDrawnEveryFrame) {
    for (auto kind : {ParticleSystem::Kind::Rain, ParticleSystem::Kind::Snow}) {
        // SetUp runs once for the whole test, so the snow round needs its own reset to be rid of
        // the rain showers.
        World::Reset();
        ParticleSystem* seen = Shower("Seen", kind);
        ParticleSystem* unseen = Shower("Unseen", kind);
        // Every third frame lasts 1/30 s and the others 1/60 s, so the catching up meets uneven
        // steps: 80 long and 160 short ones, about 5.3 s in all.
        for (int frame = 1; frame <= 240; ++frame) {
            // What a step reads changes as it goes: the shower moves, thickens, stops and starts again.
            for (ParticleSystem* p : {seen, unseen}) {
                // Both showers get the same changes before the step, so being drawn is the only
                // thing that sets them apart.
                p->transform()->SetPosition({frame * 0.05f, 0});
                if (frame == 60) p->rate = 900;
                if (frame == 100) p->velocity = {3, -9};
                if (frame == 130) p->Stop();
                if (frame == 150) p->Emit(7);
                if (frame == 170) p->Play();
            }
            FrameLoop::Step(frame % 3 ? 1.f / 60 : 1.f / 30, false);
            // The corners are dropped; the call is here to have this shower drawn each frame while
            // the other waits.
            Drawn(seen);
        }
        std::vector<Vertex2D> drawn = Drawn(seen);
        // Two showers without drops would also compare equal, so the match below counts only if
        // something was drawn.
        EXPECT_GT(drawn.size(), 0u);
        // This is the first draw of the unseen shower, after all 240 steps; the counts are
        // compared only once it is done.
        EXPECT_TRUE(Same(Drawn(unseen), drawn)) << "kind " << static_cast<int>(kind);
        EXPECT_EQ(unseen->particleCount(), seen->particleCount());
    }
}

}  // namespace
