// One animator pass over a street's worth of figures: 100 animators, each on a two-layer controller
// whose clips key a bob, a sway, a squash, a sprite swap, a colour channel and a step event.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;

namespace {

// Stands in for a sprite renderer: a picture path and a colour.
class BenchTint : public Component {
public:
    std::string sprite;
    Color color;
    void Reflect(FieldVisitor& v) override {
        v.Resource("sprite", sprite, "sprite");
        v.Field("color", color);
    }
};

class BenchSteps : public Component {
public:
    long long steps = 0;
    BenchSteps() {
        ExposeMethod("Step", [this] { ++steps; });
    }
};

}  // namespace

HOMEWARD_COMPONENT(BenchTint);
HOMEWARD_COMPONENT(BenchSteps);

namespace {

constexpr int kFigures = 100;

std::vector<Animator*> BuildStreet() {
    World::Reset();
    Resources::SetAssetRoot(std::filesystem::path(HOMEWARD_SOURCE_ASSETS).parent_path() / "tests/data/anim");
    std::vector<Animator*> animators;
    for (int i = 0; i < kFigures; ++i) {
        GameObject* figure = World::Get().CreateObject("Figure" + std::to_string(i));
        GameObject* render = World::Get().CreateObject("Render", figure);
        World::Get().CreateObject("Umbrella", render)->AddComponent<BenchTint>();
        render->AddComponent<BenchTint>();
        figure->AddComponent<BenchSteps>();
        auto* a = figure->AddComponent<Animator>();
        a->SetController("Anim/Bench");
        a->SetBool("Walk", true);
        // Spread the figures over the cycle so sprite swaps and events land on different frames.
        a->Play("Walk", 0, static_cast<float>(i) / kFigures);
        animators.push_back(a);
    }
    return animators;
}

void BM_UpdateHundredAnimators(benchmark::State& state) {
    std::vector<Animator*> animators = BuildStreet();
    AnimatorSystem::UpdateAll(1.f / 60, 1.f / 60);  // bind curves outside the timing
    for (auto _ : state) AnimatorSystem::UpdateAll(1.f / 60, 1.f / 60);
    state.counters["animators"] = static_cast<double>(AnimatorSystem::liveCount());
    World::Reset();
}
BENCHMARK(BM_UpdateHundredAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
