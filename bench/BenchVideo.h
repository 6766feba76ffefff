#pragma once
// What the draw benchmarks share: the 1920x1080 picture they measure, and its first frame saved on request.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/backend/SdlPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VideoDevice.h"
#include "engine/runner/FrameLoop.h"

// A window without vsync or pacing (run under xvfb-run for the default renderer), or an offscreen picture
// when `window` is false. Nothing, and the benchmark skipped, when a window is asked for without a display.
inline engine::VideoDevice* OpenBenchVideo(benchmark::State& state, bool window = true) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under xvfb-run for the default renderer)");
        return nullptr;
    }
    engine::VideoOptions o;
    o.headless = !window;
    o.width = 1920;
    o.height = 1080;
    o.fullscreen = false;
    o.pace = false;
    o.vsync = false;
    engine::backend::SdlPlatform::Install();
    engine::VideoDevice& video = engine::Platform::Current().video();
    video.Open(o);
    return &video;
}

// With HOMEWARD_BENCH_SHOT=PREFIX, one frame is drawn and saved as PREFIX-<name>.png.
inline void SaveBenchShot(engine::VideoDevice& video, float dt, const std::string& name) {
    if (const char* shot = std::getenv("HOMEWARD_BENCH_SHOT")) {
        engine::FrameLoop::Step(dt, true);
        video.SaveScreenshot(std::string(shot) + "-" + name + ".png");
    }
}
