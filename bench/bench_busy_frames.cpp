// The two busiest pictures of a street, drawn at 1920x1080 by SDL's default renderer in a window without
// vsync (target 8 ms a frame or less; run under `xvfb-run -a -s "-screen 0 1920x1080x24"`):
// - traffic: four vehicles standing in view in the second street's last section, every wheel throwing its
//   spray, a warning sign up, in the rain;
//   traffic_soaked is the same picture with the figure's meter held at 80 %, under the wet blur that
//   brings (a soaked figure's screen); in the plain one the meter is held empty. Held, neither picture
//   changes while it is measured: the hydrant beside the figure would otherwise soak it frame by frame,
//   and what is measured would depend on how many frames a run fits in;
// - shop: the figure inside the second street's tea shop (three goods, two lights).
// And how fast each level simulates headless, walking its walk home and standing idle (target 500 game
// seconds a wall second or more; the counter game_s_per_s).
// Each picture's counter overdraw is the pixels filled a frame per pixel of the screen, and all_cpu_ms the
// processor time a frame takes on every thread, the rasteriser's included: a machine shared with other
// work stretches a frame's wall time far more than this.
// With HOMEWARD_BENCH_SHOT=PREFIX the first frame of each picture is saved as PREFIX-<name>.png.
//   bench_busy_frames --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <time.h>

#include "bench/BenchVideo.h"
#include "engine/camera/Camera.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/RenderBackend.h"
#include "engine/runner/FrameLoop.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/boot/BuildingHandOvers.h"
#include "game/boot/DressingHandOvers.h"
#include "game/boot/GameBoot.h"
#include "game/flow/CollectWaterManager.h"
#include "game/hazards/Car.h"
#include "game/hazards/Tire.h"
#include "game/hazards/VehicleManager.h"
#include "game/world/Door.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
// Long enough for the bus to leave and the figure to have control.
constexpr float kIntroSeconds = 8;
// The spray clip lasts half a second: thrown again a little before it ends, it never stops.
constexpr int kSprayEveryFrames = 24;

std::filesystem::path Store() {
    auto store = std::filesystem::temp_directory_path() / "homeward-bench-busy-store";
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    return store;
}

void StepFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) FrameLoop::Step(kFrame, true);
}

void LoadLevel(int level) {
    World::Reset();
    Time::Reset();
    KeyValueStore::Main().Load(Store().string());
    // What the runner installs: doors walk the figure in, the street lights and dressing follow the level.
    BuildingHandOvers::Install();
    DressingHandOvers::Install();
    World::Get().LoadSceneNow("Level" + std::to_string(level), false);
    StepFor(kIntroSeconds);
}

void MoveFigureTo(float x) {
    if (GameObject* figure = World::Get().Find("Player")) figure->transform()->SetPosition({x, 0});
    StepFor(2);  // the camera catches up
}

float WorldX(const char* path) {
    GameObject* o = World::Get().Find(path);
    return o ? o->transform()->position().x : 0;
}

void SprayAll() {
    VehicleManager* vehicles = VehicleManager::Instance();
    if (!vehicles) return;
    for (auto& car : vehicles->curVehicles)
        if (car)
            for (auto& tire : car->tires)
                if (tire) tire->PlaySprayAnim();
}

// Between the last section marker and home's wood, where the second street's traffic is thickest.
void BuildTraffic() {
    LoadLevel(2);
    MoveFigureTo(WorldX("AreaParts/AreaPart3") + 8);
    VehicleManager* vehicles = VehicleManager::Instance();
    Camera* camera = Camera::main();
    if (!vehicles || !camera) return;
    vehicles->CancelCreate();
    float centre = camera->transform()->position().x;
    const VehicleType kinds[] = {VehicleType::Car, VehicleType::Motorcycle, VehicleType::Car, VehicleType::Bicycle};
    for (int i = 0; i < 4; ++i) {
        vehicles->CreateAVehicle(kinds[i], i % 2 ? VehicleDirection::Right : VehicleDirection::Left);
        Car* car = vehicles->curVehicles.back().get();
        car->movingSpeed = 0;  // stands where it is put, wheels still turning
        car->transform()->SetPosition({centre - 6.f + 3.5f * static_cast<float>(i), car->transform()->position().y});
    }
    SprayAll();
    StepFor(0.2f);
    // The vehicles in view have put their signs out; one more is on its way from the right.
    if (vehicles->signRight) vehicles->signRight->SetActive(true);
}

// The tea shop's door, opened the way the figure opens it.
void BuildShop() {
    LoadLevel(2);
    MoveFigureTo(WorldX("Map/Houses/Shop_4_TeaShop/Surface/Door"));
    GameObject* door = World::Get().Find("Map/Houses/Shop_4_TeaShop/Surface/Door");
    if (Door* d = door ? door->GetComponent<Door>() : nullptr) d->Entering();
    StepFor(5);
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The figure's wetness, as a fraction of what it holds; below 0 it is left to the game.
void HoldWater(float soak) {
    CollectWaterManager* water = CollectWaterManager::Instance();
    if (water && soak >= 0) water->curWater = soak * water->collectWaterAbility;
}

void Frame(benchmark::State& state, void (*build)(), bool spray, float soak, const std::string& name) {
    VideoDevice* opened = OpenBenchVideo(state);
    if (!opened) return;
    VideoDevice& video = *opened;
    build();
    HoldWater(soak);
    SaveBenchShot(video, kFrame, name);
    // The frames drawn unseen while the picture was set up count towards no measured frame's fill.
    video.Present();
    int frame = 0;
    double overdraw = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        if (spray && ++frame % kSprayEveryFrames == 0) SprayAll();
        HoldWater(soak);
        FrameLoop::Step(kFrame, true);
        video.Present();
        if (RenderBackend* renderer = RenderBackend::Current()) overdraw += renderer->lastOverdraw();
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["all_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000 / frames;
    state.counters["overdraw"] = overdraw / frames;
    World::Reset();
    video.Close();
}

void BM_TrafficFrame(benchmark::State& state) { Frame(state, BuildTraffic, true, 0, "traffic"); }
void BM_TrafficFrameSoaked(benchmark::State& state) { Frame(state, BuildTraffic, true, 0.8f, "traffic_soaked"); }
void BM_ShopFrame(benchmark::State& state) { Frame(state, BuildShop, false, -1, "shop"); }

std::filesystem::path WalkScript(int level) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / ".." / "tests" / "data" / "walks" /
           ("Level" + std::to_string(level) + ".txt");
}

// Game seconds a wall second, headless: arg 0 the level, arg 1 walking (1) or idle (0).
void BM_Headless(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    bool walking = state.range(1) != 0;
    RunOptions o;
    o.scene = "Level" + std::to_string(level);
    o.headless = true;
    // The walks' own lengths and seeds.
    o.seconds = level == 1 ? 90 : level == 2 ? 95 : 105;
    o.seed = level == 3 ? 7 : 3;
    o.sampleEvery = 0;
    if (walking) o.inputScript = WalkScript(level).string();
    double wall = 0;
    for (auto _ : state) {
        o.store = Store().string();
        auto start = std::chrono::steady_clock::now();
        if (Runner::Run(o, GameBoot::Setup) != 0) state.SkipWithError("the run failed");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_s_per_s"] = *o.seconds * static_cast<double>(state.iterations()) / wall;
}

}  // namespace

BENCHMARK(BM_TrafficFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_TrafficFrameSoaked)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Headless)
    ->ArgsProduct({{1, 2, 3}, {1, 0}})
    ->ArgNames({"level", "walking"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
