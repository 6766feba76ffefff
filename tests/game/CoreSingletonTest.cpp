/*
 * Checks how managers are found through a per-class slot. A manager with the base creation step
 * enters the slot as soon as it is created; one that overrides Awake is searched for in the world
 * on the first Instance call, and Init runs once when the slot is filled. Require does the same
 * lookup but logs a missing manager. The world is reset around each test because managers live in
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/EventCenter.h"
#include "game/core/MonoSingleton.h"
#include "game/core/Singleton.h"

namespace {

// Uses the base creation step.
class BaseCreatedManager : public MonoSingleton<BaseCreatedManager> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

// Declares its own creation step, like most managers of the game.
class SelfCreatedManager : public MonoSingleton<SelfCreatedManager> {
public:
    void Init() override { ++inits; }
    int inits = 0;
    // Tells the creation step apart from Init, which for this class runs later.
    bool awoke = false;

protected:
    // Replaces the base step without calling it, so creation neither fills the slot nor runs Init.
    void Awake() override { awoke = true; }
};

class PlainThing : public Singleton<PlainThing> {};

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
    }
    void TearDown() override { engine::World::Reset(); }
    engine::World& world() { return engine::World::Get(); }
};

TEST_F(MonoSingletonTest, InstanceIsEmptyWithoutTheManager) {
    EXPECT_EQ(SelfCreatedManager::Instance(), nullptr);
    EXPECT_EQ(BaseCreatedManager::Instance(), nullptr);
}

// Init has already run by the time AddComponent returns, and reading Instance afterwards does not
// run it a second time.
TEST_F(MonoSingletonTest, BaseCreationFillsTheSlotAndCallsInit) {
    auto* manager = world().CreateObject("Manager")->AddComponent<BaseCreatedManager>();
    EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(BaseCreatedManager::Instance(), manager);
    EXPECT_EQ(manager->inits, 1) << "a filled slot is not searched again";
}

// The count goes from 0 after creation to 1 at the first read and stays there, so Init happens
// when someone first asks for the manager.
TEST_F(MonoSingletonTest, OwnCreationStepLeavesTheSlotToTheFirstRead) {
    auto* manager = world().CreateObject("Manager")->AddComponent<SelfCreatedManager>();
    EXPECT_TRUE(manager->awoke);
    EXPECT_EQ(manager->inits, 0);
    EXPECT_EQ(SelfCreatedManager::Instance(), manager);
    EXPECT_EQ(manager->inits, 1);
    SelfCreatedManager::Instance();
    EXPECT_EQ(manager->inits, 1);
}

// The search passes over inactive objects, and a failed search is not remembered: once the holder
// is on again, the next read finds it.
TEST_F(MonoSingletonTest, SwitchedOffManagersAreNotFound) {
    engine::GameObject* holder = world().CreateObject("Manager");
    holder->AddComponent<SelfCreatedManager>();
    holder->SetActive(false);
    EXPECT_EQ(SelfCreatedManager::Instance(), nullptr);
    holder->SetActive(true);
    EXPECT_NE(SelfCreatedManager::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, AfterTheManagerIsDestroyedTheNextReadSearchesAgain) {
    engine::GameObject* first = world().CreateObject("First");
    first->AddComponent<SelfCreatedManager>();
    ASSERT_NE(SelfCreatedManager::Instance(), nullptr);
    world().Destroy(first);
    // Destroy only marks the object; ending the frame removes it, and after that the slot no
    // longer gives the old manager.
    world().EndFrame();
    EXPECT_EQ(SelfCreatedManager::Instance(), nullptr);
    auto* second = world().CreateObject("Second")->AddComponent<SelfCreatedManager>();
    EXPECT_EQ(SelfCreatedManager::Instance(), second);
    EXPECT_EQ(second->inits, 1);
}

// The slot is overwritten without a check, so with two base-created managers the one created last
// wins.
TEST_F(MonoSingletonTest, ALaterBaseCreatedManagerReplacesTheSlot) {
    world().CreateObject("First")->AddComponent<BaseCreatedManager>();
    auto* second = world().CreateObject("Second")->AddComponent<BaseCreatedManager>();
    EXPECT_EQ(BaseCreatedManager::Instance(), second);
}

TEST_F(MonoSingletonTest, RequireOfAMissingManagerLogsOneFaultNamingItUntilItIsFoundAgain) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](const std::string& line) { lines.push_back(line); });
    // Three calls stand for three frames in which the same manager is missing; only the first may
    // write a line.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(SelfCreatedManager::Require(), nullptr);
    ASSERT_EQ(lines.size(), 1u) << "one line for the fault, not one a frame";
    EXPECT_NE(lines[0].find("Missing manager"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("SelfCreatedManager"), std::string::npos) << lines[0];

    engine::GameObject* holder = world().CreateObject("Manager");
    auto* manager = holder->AddComponent<SelfCreatedManager>();
    // Finding the manager ends the fault, so losing it again below is reported anew, which makes
    // two lines in total.
    EXPECT_EQ(SelfCreatedManager::Require(), manager);
    world().Destroy(holder);
    world().EndFrame();
    EXPECT_EQ(SelfCreatedManager::Require(), nullptr);
    // The sink writes into the local `lines`, so it has to be removed before the test returns.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(lines.size(), 2u) << "a manager lost again is a new fault";
}

// Addresses are compared, not values, so a copy handed out by either accessor would be noticed.
TEST(SingletonTest, InstanceAndGetInstanceAreTheSameObjectEveryTime) {
    PlainThing& first = PlainThing::Instance();
    EXPECT_EQ(&first, &PlainThing::GetInstance());
    EXPECT_EQ(&first, &PlainThing::Instance());
    EXPECT_EQ(&EventCenter::Instance(), &EventCenter::GetInstance());
}

}  // namespace
