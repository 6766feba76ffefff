// One 1920x1080 frame of a busy street: 300 sprites, a few hundred rain drops with splashes and a
// HUD (gauges with fills, buttons, three lines of text). Drawn by the software renderer offscreen
// and, when a display is there (Xvfb), by SDL's default renderer in a window, without vsync so the
// figure is the frame's cost and not the display's refresh. With HOMEWARD_BENCH_SHOT=PREFIX the first
// frame is saved as PREFIX-<name>.png (street-software, street-window, level1-window), to check that a
// speed-up changed no pixel.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchVideo.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

const char* kPictures[] = {"Images/Demo/Demo_Figure", "Images/Demo/Demo_Lamp", "Images/Demo/Demo_House",
                           "Images/Demo/Demo_Gauge"};

void BuildStreet() {
    World::Reset();
    Time::Reset();
    World::Get().LoadSceneNow("DemoBackend", false);
    GameObject* root = World::Get().CreateObject("Crowd");
    for (int i = 0; i < 300; ++i) {
        GameObject* o = World::Get().CreateObject("Sprite" + std::to_string(i), root);
        o->transform()->SetLocalPosition(
            {-9.f + static_cast<float>(i % 30) * 0.6f, -2.f + static_cast<float>(i / 30) * 0.9f});
        // Houses at a third of their size, the rest at their own: about the mix of a street.
        float scale = i % 4 == 2 ? 0.33f : 1.f;
        o->transform()->SetLocalScale({scale, scale});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = kPictures[i % 4];
        s->sortingOrder = i % 7;
    }
    World::Get().Find("Rain")->GetComponent<ParticleSystem>()->rate = 500;
    for (int i = 0; i < 60; ++i) FrameLoop::Step(1.f / 60.f, true);  // rain reaches its steady state, pictures load
}

// A real street as the player sees it: level 1 once the bus has left, with its HUD and rain.
void BuildLevel() {
    World::Reset();
    Time::Reset();
    World::Get().LoadSceneNow("Level1", false);
    for (int i = 0; i < 300; ++i) FrameLoop::Step(1.f / 60.f, true);
}

void Frame(benchmark::State& state, bool window, void (*build)(), const std::string& name) {
    VideoDevice* opened = OpenBenchVideo(state, window);
    if (!opened) return;
    VideoDevice& video = *opened;
    build();
    SaveBenchShot(video, 1.f / 60.f, name);
    for (auto _ : state) {
        FrameLoop::Step(1.f / 60.f, true);
        video.Present();
    }
    World::Reset();
    video.Close();
}

void BM_FrameSoftwareOffscreen(benchmark::State& state) { Frame(state, false, BuildStreet, "street-software"); }
void BM_FrameDefaultRendererWindow(benchmark::State& state) { Frame(state, true, BuildStreet, "street-window"); }
void BM_Level1FrameDefaultRendererWindow(benchmark::State& state) { Frame(state, true, BuildLevel, "level1-window"); }

}  // namespace

BENCHMARK(BM_FrameSoftwareOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_FrameDefaultRendererWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Level1FrameDefaultRendererWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
