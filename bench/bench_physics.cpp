// One physics step of a busy street: 300 colliders, 30 of them on moving bodies, 20 trigger pairs
// overlapping (so every step delivers 20 Stay pairs to both sides).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class StayCounter : public Component {
public:
    long long stays = 0;
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
};

BoxCollider2D* Place(const char* name, Vec2 at, Vec2 size, bool trigger) {
    GameObject* o = World::Get().CreateObject(name);
    o->transform()->SetPosition(at);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

std::vector<Rigidbody2D*> BuildStreet() {
    World::Reset();
    std::vector<Rigidbody2D*> cars;
    // 20 overlapping pairs: an interaction field with something standing in it.
    for (int i = 0; i < 20; ++i) {
        Place("Field", {i * 10.f, 0}, {2, 2}, true)->gameObject()->AddComponent<StayCounter>();
        Place("Visitor", {i * 10.f + 0.5f, 0}, {1, 1}, false);
    }
    // 30 vehicles crawling to and fro far above the fields, never touching each other.
    for (int i = 0; i < 30; ++i) {
        BoxCollider2D* c = Place("Car", {i * 7.f, 50}, {0.5f, 0.5f}, true);
        auto* body = c->gameObject()->AddComponent<Rigidbody2D>();
        body->isKinematic = true;
        body->velocity = {0, (i % 2) ? 1.f : -1.f};
        cars.push_back(body);
    }
    // The rest is still scenery: roofs, walls and markers spread along the street.
    for (int i = 0; i < 230; ++i) Place("Scenery", {i * 0.9f, 20 + (i % 7) * 3.f}, {0.6f, 0.6f}, i % 3 == 0);
    return cars;
}

void BM_PhysicsStep300(benchmark::State& state) {
    std::vector<Rigidbody2D*> cars = BuildStreet();
    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.Step(1.f / 60.f);
    long long steps = 0;
    for (auto _ : state) {
        physics.Step(1.f / 60.f);
        // Turn the cars round every two seconds so they stay in their lane however long the run.
        if (++steps % 120 == 0)
            for (Rigidbody2D* car : cars) car->velocity = -car->velocity;
    }
    state.counters["pairs"] = static_cast<double>(physics.triggerPairCount());
    state.counters["colliders"] = static_cast<double>(physics.colliders().size());
    World::Reset();
}
BENCHMARK(BM_PhysicsStep300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
