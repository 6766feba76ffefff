/*
 * Checks that an exception thrown in a component's hook is logged by the world and does not stop
 * the other components. The first tests throw from Update, once directly and once by using an
 * empty reference, and collect the log through a sink. The parameterized test then drives two
 * components on one object through a whole life, with one of them throwing in a chosen hook, and
 * compares what both heard. World and log are shared state, so each test resets the world at both
 * ends and removes its sink.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // The sink captures a local vector by reference, so it has to be removed before the test
    // returns.
    int sink = engine::Log::AddSink([&](const std::string& line) { lines.push_back(line); });
    auto& world = engine::World::Get();
    world.CreateObject("Bad")->AddComponent<Throwing>();
    auto* counter = world.CreateObject("Good")->AddComponent<Counting>();
    world.RunStarts();
    world.RunUpdate();
    world.RunUpdate();
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(counter->updates, 2);
    // One line for each of the two updates: a component that throws is not switched off and is
    // called again in the next frame.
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
    // Destroy only marks the object; EndFrame frees it and so empties the reference. Without
    // EndFrame the target would still be there when Update uses it.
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

namespace {

// Shared by every Faulty component and read at each hook, so it must be set before the first hook
// runs.
const char* faultyHook = "";

// Writes every lifecycle hook it gets to `heard`; the Faulty kind then throws in the one named by faultyHook.
class HookCounter : public engine::Component {
public:
    // Not owned, and Hear uses it without a null check, so it must be set before the component
    // gets its first hook.
    std::vector<std::string>* heard = nullptr;

protected:
    void Awake() override { Hear("Awake"); }
    void OnEnable() override { Hear("OnEnable"); }
    void Start() override { Hear("Start"); }
    void FixedUpdate() override { Hear("FixedUpdate"); }
    void Update() override { Hear("Update"); }
    void LateUpdate() override { Hear("LateUpdate"); }
    void OnDisable() override { Hear("OnDisable"); }
    void OnDestroy() override { Hear("OnDestroy"); }
    virtual void Hear(const char* hook) { heard->push_back(hook); }
};

class Faulty : public HookCounter {
protected:
    void Hear(const char* hook) override {
        // The hook is recorded before the throw, so the faulty list also holds the failing hook
        // and can equal the healthy one.
        HookCounter::Hear(hook);
        if (std::string(hook) == faultyHook) throw std::runtime_error("the lamp broke");
    }
};

class SceneHookFault : public ::testing::TestWithParam<const char*> {};

// A whole life: created, one frame, switched off and on, one more frame, destroyed. The faulty
// component must hear exactly what its healthy neighbour hears, the object must be freed, and
// an object beside it must not notice.
TEST_P(SceneHookFault, AThrowingHookIsLoggedAndChangesNothingButItself) {
    engine::World::Reset();
    faultyHook = GetParam();
    std::vector<std::string> lines, faulty, healthy, other;
    int sink = engine::Log::AddSink([&](const std::string& line) { lines.push_back(line); });
    auto& world = engine::World::Get();
    engine::GameObject* bad = world.CreateObject("Bad");
    bad->SetActive(false);  // so that the hooks run once the lists are in place
    bad->AddComponent<Faulty>()->heard = &faulty;
    bad->AddComponent<HookCounter>()->heard = &healthy;
    engine::GameObject* beside = world.CreateObject("Beside");
    beside->SetActive(false);
    beside->AddComponent<HookCounter>()->heard = &other;
    beside->SetActive(true);
    bad->SetActive(true);
    // Runs the phases in order and ends with EndFrame, which frees whatever was destroyed before
    // or during the frame.
    auto frame = [&] {
        world.RunStarts();
        world.RunFixedUpdate();
        world.RunUpdate();
        world.RunLateUpdate();
        world.EndFrame();
    };
    frame();
    bad->SetActive(false);
    bad->SetActive(true);
    frame();
    // Destroyed ahead of the third frame, Bad gets no more steps in it and is freed by its
    // EndFrame.
    world.Destroy(bad);
    frame();
    engine::Log::RemoveSink(sink);

    EXPECT_EQ(faulty, healthy);
    // Bad lives through two frames and so updates twice, while Beside takes part in all three.
    EXPECT_EQ(std::count(healthy.begin(), healthy.end(), std::string("Update")), 2);
    EXPECT_EQ(healthy.back(), "OnDestroy");
    EXPECT_EQ(std::count(other.begin(), other.end(), std::string("Update")), 3);
    EXPECT_EQ(world.objectCount(), 1u);  // only Beside is left
    // For Update this reads ".Update on Bad: the lamp broke". Only the first line is compared,
    // because a hook such as Update fails once per frame and logs more than one line.
    const std::string expected = std::string(".") + GetParam() + " on Bad: the lamp broke";
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
    engine::World::Reset();
}

INSTANTIATE_TEST_SUITE_P(EveryHook, SceneHookFault,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"));

}  // namespace
