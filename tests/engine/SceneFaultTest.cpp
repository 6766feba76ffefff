#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

class Throwing : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("no row 42"); }
};

class UsesMissingTarget : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void Update() override { target->SetActive(false); }
};

class Counting : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST(SceneFault, AThrowingStepIsLoggedAndTheOthersStillRun) {
    engine::World::Reset();
    engine::Time::Reset();
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](const std::string& line) { lines.push_back(line); });
    auto& world = engine::World::Get();
    world.CreateObject("Bad")->AddComponent<Throwing>();
    auto* counter = world.CreateObject("Good")->AddComponent<Counting>();
    world.RunStarts();
    world.RunUpdate();
    world.RunUpdate();
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(counter->updates, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Update on Bad: no row 42"), std::string::npos) << lines[0];
    engine::World::Reset();
}

TEST(SceneFault, UsingAnEmptyReferenceIsLoggedInsteadOfCrashing) {
    engine::World::Reset();
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](const std::string& line) { lines.push_back(line); });
    auto& world = engine::World::Get();
    auto* user = world.CreateObject("Bus")->AddComponent<UsesMissingTarget>();
    engine::GameObject* gone = world.CreateObject("Gone");
    user->target = gone;
    world.Destroy(gone);
    world.EndFrame();
    world.RunStarts();
    world.RunUpdate();
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Update on Bus"), std::string::npos) << lines[0];
    engine::World::Reset();
}

}  // namespace
