// What the machine's renderer charges for the least a 1920x1080 frame does, in a window without vsync:
// clearing and showing the frame, then one picture over the whole screen copied, blended or multiplied.
// Every street frame pays the first, and at least one of the others for its backdrop, so these are the
// floor under the game's own CPU per frame. The counter cpu_ms is CPU time of every thread (a software
// rasteriser's own threads included) per frame; the benchmark's time is the wall time.
// Run under `xvfb-run -a -s "-screen 0 1920x1080x24"` where there is no display.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/BenchVideo.h"
#include "engine/render/RenderBackend.h"

using namespace engine;

namespace {

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The second street's sky: an opaque picture the size of the screen.
constexpr const char* kPicture = "Images/Level2/Sky";

void Floor(benchmark::State& state, bool picture, BlendMode blend) {
    VideoDevice* video = OpenBenchVideo(state);
    RenderBackend* b = RenderBackend::Current();
    if (!video || !b) return;
    const Rect screen{{0, 0}, {static_cast<float>(b->width()), static_cast<float>(b->height())}};
    TexturePtr sky = b->LoadPicture(kPicture, b->width(), b->height());
    if (picture && !sky) {
        state.SkipWithError("the sky picture is missing");
        return;
    }
    const Rect texels =
        sky ? Rect{{0, 0}, {static_cast<float>(sky->width()), static_cast<float>(sky->height())}} : Rect{};
    auto frame = [&] {
        b->BeginFrame();
        b->Clear({0.2f, 0.3f, 0.4f, 1});
        if (picture) b->DrawTexture(*sky, texels, screen, 0, {}, false, false, {1, 1, 1, 1}, blend);
        video->Present();
    };
    for (int i = 0; i < 10; ++i) frame();  // shaders compiled, the picture uploaded
    const double cpu0 = ProcessCpuSeconds();
    for (auto _ : state) frame();
    state.counters["cpu_ms"] = 1000 * (ProcessCpuSeconds() - cpu0) / static_cast<double>(state.iterations());
}

void BM_ClearAndShow(benchmark::State& state) { Floor(state, false, BlendMode::Copy); }
void BM_OnePictureCopied(benchmark::State& state) { Floor(state, true, BlendMode::Copy); }
void BM_OnePictureBlended(benchmark::State& state) { Floor(state, true, BlendMode::Alpha); }
void BM_OnePictureMultiplied(benchmark::State& state) { Floor(state, true, BlendMode::Multiply); }

}  // namespace

BENCHMARK(BM_ClearAndShow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_OnePictureCopied)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_OnePictureBlended)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_OnePictureMultiplied)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
