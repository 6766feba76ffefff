#pragma once
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/SceneProbe.h"

namespace scenetest {

// A clean world over the scene fixtures, and an empty hook log.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        savedRoot_ = engine::Resources::AssetRoot();
        engine::Resources::SetAssetRoot(DataRoot());
        Log().clear();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Resources::SetAssetRoot(savedRoot_);
        Log().clear();
    }
    engine::World& world() { return engine::World::Get(); }
    // One frame of the world's phases, as the frame loop calls them.
    void Frame() {
        world().RunStarts();
        world().RunFixedUpdate();
        world().RunStarts();
        world().RunUpdate();
        world().RunLateUpdate();
        world().EndFrame();
    }
    std::filesystem::path savedRoot_;
    static SceneProbe* ProbeOn(engine::GameObject* o) { return o ? o->GetComponent<SceneProbe>() : nullptr; }
};

}  // namespace scenetest
