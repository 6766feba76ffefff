// Start of the program to the first presented frame of the backend demo scene, warm (the SVG disk
// cache filled by an earlier start), in a window when a display is there, else offscreen. Also
// reports the peak memory and the CPU time one paced second of the demo costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "engine/backend/SdlPlatform.h"
#include "engine/platform/VideoDevice.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

bool Windowed() { return std::getenv("DISPLAY") != nullptr; }

VideoDevice& Video() { return Platform::Current().video(); }

void StartToFirstFrame() {
    VideoOptions o;
    o.headless = !Windowed();
    o.width = 1280;
    o.height = 720;
    o.fullscreen = false;
    backend::SdlPlatform::Install();
    Video().Open(o);
    Time::Reset();
    World::Get().LoadSceneNow("DemoBackend", false);
    FrameLoop::Step(1.f / 60.f, true);
    Video().Present();
}

void Stop() {
    World::Reset();
    Video().Close();
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_StartToFirstFrameWarm(benchmark::State& state) {
    StartToFirstFrame();  // fills the disk cache: every later start is warm
    Stop();
    for (auto _ : state) {
        StartToFirstFrame();
        state.PauseTiming();
        Stop();
        state.ResumeTiming();
    }
    state.SetLabel(Windowed() ? "window, default renderer" : "offscreen, software renderer");
}

void BM_DemoSecond(benchmark::State& state) {
    StartToFirstFrame();
    for (auto _ : state) {
        double cpu = CpuSeconds();
        for (int i = 0; i < 60; ++i) {
            FrameLoop::Step(1.f / 60.f, true);
            Video().Present();
        }
        state.counters["cpu_s_per_s"] = CpuSeconds() - cpu;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    Stop();
}

}  // namespace

BENCHMARK(BM_StartToFirstFrameWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DemoSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

BENCHMARK_MAIN();
