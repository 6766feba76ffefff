// How fast the levels run: game seconds simulated per wall second headless, idle and walking right
// (target 1000 or more; a separate process per run also pays for its start, see compare_builds.py),
// and the wall time from start to the first drawn frame of a level in a window (target under 0.5 s;
// run under `xvfb-run -a` where there is no display).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runner/Runner.h"
#include "game/boot/GameBoot.h"

namespace {

double RunSeconds(engine::RunOptions options) {
    auto start = std::chrono::steady_clock::now();
    int code = engine::Runner::Run(options, GameBoot::Setup);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (code != 0) std::fprintf(stderr, "run of %s failed with %d\n", options.scene.c_str(), code);
    return wall;
}

engine::RunOptions Options(const std::string& scene, const std::filesystem::path& store) {
    engine::RunOptions o;
    o.scene = scene;
    o.store = store.string();
    o.sampleEvery = 0;
    return o;
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto store = std::filesystem::temp_directory_path() / "homeward-bench-store";
    std::filesystem::create_directories(store);
    const double gameSeconds = 60;
    const std::filesystem::path walk = store / "walk.txt";
    std::ofstream(walk) << "0 key down D\n";
    for (int level = 1; level <= 3; ++level) {
        for (bool walking : {false, true}) {
            auto o = Options("Level" + std::to_string(level), store);
            o.headless = true;
            o.seconds = gameSeconds;
            if (walking) o.inputScript = walk.string();
            double wall = RunSeconds(o);
            std::printf("Level%d headless, %s: %.0f game seconds per wall second (%.2f s for %.0f s)\n", level,
                        walking ? "walking" : "idle", gameSeconds / wall, wall, gameSeconds);
        }
    }
    if (std::getenv("DISPLAY")) {
        for (int level = 1; level <= 3; ++level) {
            auto o = Options("Level" + std::to_string(level), store);
            o.frames = 1;
            o.fullscreen = false;
            o.windowWidth = 1920;
            o.windowHeight = 1080;
            RunSeconds(o);  // warms the picture cache
            std::printf("Level%d in a window: %.3f s from start to the first drawn frame\n", level, RunSeconds(o));
        }
    } else {
        std::printf("No display: run under xvfb-run -a for the window figures.\n");
    }
    return 0;
}
