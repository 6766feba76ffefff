// Cost of the scene model: one frame over 1,000 updating objects, and loading a 1,000-object scene file
// (flat, and as towers of objects nested 100 deep, where the cost of knowing the place in the file shows).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/resources/Resources.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"

namespace {

// A small per-frame step, like a bobbing sign or a drifting cloud.
class BenchDrift : public engine::Component {
public:
    float speed = 1.f;
    engine::Ref<engine::GameObject> anchor;
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("speed", speed);
        engine::ReflectRef(v, "anchor", anchor, "GameObject");
    }

protected:
    void Update() override {
        engine::Vec2 p = transform()->localPosition();
        p.x += speed * 0.016f;
        transform()->SetLocalPosition(p);
    }
};
HOMEWARD_COMPONENT(BenchDrift);

constexpr int kObjects = 1000;

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    engine::World::Reset();
    engine::World& world = engine::World::Get();
    for (int i = 0; i < kObjects; ++i) world.CreateObject("Drift" + std::to_string(i))->AddComponent<BenchDrift>();
    world.RunStarts();
    for (auto _ : state) {
        world.RunStarts();
        world.RunFixedUpdate();
        world.RunUpdate();
        world.RunLateUpdate();
        world.EndFrame();
    }
    state.counters["objects"] = kObjects;
    engine::World::Reset();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// The same frame through the frame loop with a camera rig following one of the objects: the brain
// and Camera::main() look only at the cameras that are on, so the 1,000 objects cost them nothing.
void BM_FrameLoopWith1000ObjectsAndACameraRig(benchmark::State& state) {
    engine::World::Reset();
    engine::Time::Reset();
    engine::World& world = engine::World::Get();
    for (int i = 0; i < kObjects; ++i) world.CreateObject("Drift" + std::to_string(i))->AddComponent<BenchDrift>();
    engine::GameObject* main = world.CreateObject("Main Camera");
    main->tag = "MainCamera";
    main->AddComponent<engine::Camera>();
    main->AddComponent<engine::CameraBrain>();
    world.CreateObject("FollowCam")->AddComponent<engine::VirtualCamera>()->follow = world.roots().front();
    engine::FrameLoop::ResetClock();
    for (auto _ : state) {
        engine::FrameLoop::Step(1.f / 60);
        benchmark::DoNotOptimize(engine::Camera::main());
    }
    state.counters["objects"] = static_cast<double>(world.objectCount());
    engine::World::Reset();
}
BENCHMARK(BM_FrameLoopWith1000ObjectsAndACameraRig)->Unit(benchmark::kMicrosecond);

// 100 groups of a parent and nine children, each child with a component and a reference to its parent.
std::filesystem::path WriteScene() {
    auto root = std::filesystem::temp_directory_path() / "homeward_bench_scene";
    std::filesystem::create_directories(root / "Scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < kObjects / 10; ++g) {
        std::string name = "Group" + std::to_string(g);
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 9; ++c)
            children.push_back({{"name", "Item" + std::to_string(c)},
                                {"position", {c, g}},
                                {"layer", "Background"},
                                {"components", {{{"type", "BenchDrift"}, {"speed", 0.5 + c}, {"anchor", name}}}}});
        objects.push_back({{"name", name}, {"tag", "Untagged"}, {"children", children}});
    }
    std::ofstream(root / "Scenes" / "Big.json") << nlohmann::json{{"objects", objects}}.dump(1);
    return root;
}

// Ten towers of 100 objects, each inside the last, with a component referring to its tower's base.
std::filesystem::path WriteDeepScene() {
    auto root = std::filesystem::temp_directory_path() / "homeward_bench_scene";
    std::filesystem::create_directories(root / "Scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < kObjects / 100; ++g) {
        std::string name = "Tower" + std::to_string(g);
        nlohmann::json tower = nlohmann::json::object();
        for (int level = 99; level >= 0; --level) {
            nlohmann::json o = {{"name", level == 0 ? name : "Floor"},
                                {"position", {0, 1}},
                                {"components", {{{"type", "BenchDrift"}, {"speed", 0.5 + level}, {"anchor", name}}}}};
            if (!tower.empty()) o["children"] = nlohmann::json::array({tower});
            tower = o;
        }
        objects.push_back(tower);
    }
    std::ofstream(root / "Scenes" / "Big.json") << nlohmann::json{{"objects", objects}}.dump(1);
    return root;
}

void LoadRepeatedly(benchmark::State& state, const std::filesystem::path& root) {
    std::filesystem::path saved = engine::Resources::AssetRoot();
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Reset();
        engine::Resources::SetAssetRoot(root);  // forgets the parsed file, so parsing is measured too
        state.ResumeTiming();
        engine::World::Get().LoadSceneNow("Big", false);
    }
    state.counters["objects"] = static_cast<double>(engine::World::Get().objectCount());
    engine::World::Reset();
    engine::Resources::SetAssetRoot(saved);
    std::filesystem::remove_all(root);
}

void BM_Load1000ObjectSceneFile(benchmark::State& state) { LoadRepeatedly(state, WriteScene()); }
BENCHMARK(BM_Load1000ObjectSceneFile)->Unit(benchmark::kMillisecond);

void BM_Load1000ObjectsNested100Deep(benchmark::State& state) { LoadRepeatedly(state, WriteDeepScene()); }
BENCHMARK(BM_Load1000ObjectsNested100Deep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
