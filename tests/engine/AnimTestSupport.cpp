/*
 * Builds the small scene the animation tests run on and plays frames through it. SetUp empties the
 * world and swaps the asset root, MakeHero then creates the animated object with its probes, Run
 * updates the animators, and TearDown puts the old root back.
 */
#include "tests/engine/AnimTestSupport.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

HOMEWARD_COMPONENT(AnimProbe);
HOMEWARD_COMPONENT(AnimTempProbe);

AnimProbe::AnimProbe() {
    // The lambda copies the pointer m, which stays valid after the loop because it points to a
    // string literal.
    for (const char* m : {"AtStart", "Quarter", "Half", "AtEnd"}) ExposeMethod(m, [this, m] { calls.push_back(m); });
}

void AnimProbe::Reflect(engine::FieldVisitor& v) {
    v.Field("color", color);
    v.Field("fillAmount", fillAmount);
    v.Resource("sprite", sprite, "sprite");
}

int AnimProbe::Count(const std::string& method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

void AnimTempProbe::Reflect(engine::FieldVisitor& v) {
    // The visitor sees a local, so a new value reaches alpha_ only through the copy back; a
    // pointer to the local must not outlive this call.
    float a = alpha_;
    v.Field("alpha", a);
    alpha_ = a;
}

void AnimTest::SetUp() {
    engine::World::Reset();
    engine::Time::Reset();
    previousRoot_ = engine::Resources::AssetRoot();
    engine::Resources::SetAssetRoot(std::filesystem::path(HOMEWARD_SOURCE_ASSETS).parent_path() / "tests/data/anim");
}

void AnimTest::TearDown() {
    engine::World::Reset();
    engine::Resources::SetAssetRoot(previousRoot_);
}

engine::Animator* AnimTest::MakeHero(const std::string& controller) {
    engine::World& world = engine::World::Get();
    hero_ = world.CreateObject("Hero");
    engine::GameObject* render = world.CreateObject("Render", hero_);
    world.CreateObject("Umbrella", render);
    probe_ = hero_->AddComponent<AnimProbe>();
    hero_->AddComponent<AnimTempProbe>();
    auto* animator = hero_->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

void AnimTest::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::AnimatorSystem::UpdateAll(dt, dt);
}
