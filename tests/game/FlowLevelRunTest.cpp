/*
 * Checks how a level run is set up and counted: the level number is taken from the scene name and
 * stored, events start control or end the run, and failures add to a stored total. Tests send
 * events through the event centre and read the effects from the game manager, the input manager
 * and the key-value store. The last tests check the achievement counters without any scene.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FatalError.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/achievement/AchievementManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "tests/game/FlowTestScene.h"

// Reads the stored level when it is created, like the managers that set themselves up from it.
class FlowLevelProbe : public engine::Component {
public:
    // Static so that a test can read it without finding the component. -1 means no probe was
    // created, 0 that it woke before a level was stored.
    static inline int seen = -1;

protected:
    void Awake() override { seen = engine::KeyValueStore::Main().GetInt(DEF::Level, 0); }
};
// Registers the type so that the scene text below can create it by name.
HOMEWARD_COMPONENT(FlowLevelProbe);

namespace {

class FlowLevelRunTest : public FlowTestScene {
protected:
    // The level must be a digit from 1 to 3, since the manager derives it from the scene name. One
    // frame runs before returning so that the manager is under way when a test sends events.
    GameManager* StartLevel(int level) {
        Load("Level" + std::to_string(level));
        AddManagers();
        auto* game = engine::World::Get().CreateObject("GameManager")->AddComponent<GameManager>();
        Step();
        return game;
    }
};

TEST_F(FlowLevelRunTest, LevelIsStoredBeforeTheOtherManagersAreCreated) {
    // The probe comes first in the file; the game manager's earlier order still stores the level first.
    Load("Level3", R"([{"name": "Probe", "components": [{"type": "FlowLevelProbe"}]},
                       {"name": "GameManager", "components": [{"type": "GameManager"}]}])");
    EXPECT_EQ(FlowLevelProbe::seen, 3);
    EXPECT_EQ(GameManager::Instance()->curLevel, 3);
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt(DEF::Level), 3);
}

TEST_F(FlowLevelRunTest, LevelComesFromTheLastCharacterOfTheSceneName) {
    EXPECT_EQ(GameManager::LevelOfScene("Level1"), 1);
    EXPECT_EQ(GameManager::LevelOfScene("Level2"), 2);
    // This name ends in a letter and the next has no last character at all; both are errors, not a
    // default level.
    EXPECT_THROW(GameManager::LevelOfScene("StartScene_Bus"), engine::FatalError);
    EXPECT_THROW(GameManager::LevelOfScene(""), engine::FatalError);
}

TEST_F(FlowLevelRunTest, ALevelDigitOutsideOneToThreeIsAnErrorNamingTheScene) {
    for (const char* scene : {"Level0", "Level4", "Level7"}) {
        try {
            GameManager::LevelOfScene(scene);
            // Reached only when nothing was thrown. It records the failure without stopping, so
            // the remaining names are still tried.
            ADD_FAILURE() << scene;
        } catch (const engine::FatalError& e) {
            EXPECT_NE(std::string(e.what()).find(scene), std::string::npos) << e.what();
        }
    }
}

TEST_F(FlowLevelRunTest, ControlStartSetsTheFlagsAndGivesControl) {
    GameManager* game = StartLevel(2);
    // Control is taken away and the run marked as over first, so the checks below pass only if the
    // event changes these values.
    input->SetControl(false, false);
    game->gameOver = true;
    EventCenter::Instance().EventTrigger(DEF::Event_GameControlStart);
    EXPECT_TRUE(game->gameControlStart);
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(input->controlEnabled);
    EXPECT_TRUE(input->controlEnabledInteractive);
}

TEST_F(FlowLevelRunTest, OneFailureIsCountedOnce) {
    GameManager* game = StartLevel(1);
    engine::KeyValueStore::Main().SetInt(DEF::Achievement_DeadNumber, 4);
    EventCenter::Instance().EventTrigger(DEF::Event_GameOver);
    EXPECT_TRUE(game->gameOver);
    // 4 becomes 5, so one event adds exactly one; a second listener counting the same failure
    // would give 6.
    EXPECT_EQ(AchievementManager::Instance().Achievement_DeadNumber(), 5);
}

TEST_F(FlowLevelRunTest, TheFailureCountStopsAtTheTopOfItsRange) {
    StartLevel(1);
    // The largest 32-bit signed value. Adding one would overflow, which is undefined for a signed
    // int, so the count must stay put.
    engine::KeyValueStore::Main().SetInt(DEF::Achievement_DeadNumber, 2147483647);
    EventCenter::Instance().EventTrigger(DEF::Event_GameOver);
    EXPECT_EQ(AchievementManager::Instance().Achievement_DeadNumber(), 2147483647);
}

TEST_F(FlowLevelRunTest, ListenersLeaveWithTheManager) {
    GameManager* game = StartLevel(1);
    engine::World::Get().Destroy(game->gameObject());
    // Gives the destruction a frame to finish before the event is sent. A listener left behind
    // would raise the count from 0 to 1.
    Step();
    engine::KeyValueStore::Main().SetInt(DEF::Achievement_DeadNumber, 0);
    EventCenter::Instance().EventTrigger(DEF::Event_GameOver);
    EXPECT_EQ(AchievementManager::Instance().Achievement_DeadNumber(), 0);
}

struct CounterCase {
    int before;
    int after;
};

TEST(FlowAchievementTest, BenchCountStopsAtTwenty) {
    // These tests use no scene fixture, so they clear the store themselves, before and after.
    engine::KeyValueStore::Main().DeleteAll();
    // 19 still rises to 20 and 20 stays. A stored 25 is left as it is, not pulled down to the
    // limit.
    for (CounterCase c : std::vector<CounterCase>{{0, 1}, {19, 20}, {20, 20}, {25, 25}}) {
        engine::KeyValueStore::Main().SetInt(DEF::Achievement_BenchNumber, c.before);
        AchievementManager::Instance().SetBenchNumber();
        EXPECT_EQ(AchievementManager::Instance().Achievement_BenchNumber(), c.after) << c.before;
    }
    engine::KeyValueStore::Main().DeleteAll();
}

TEST(FlowAchievementTest, AchievementFlagIsStored) {
    engine::KeyValueStore::Main().DeleteAll();
    AchievementManager::Instance().SetAchievement(DEF::Achievement_NotUseUmberlla);
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt(DEF::Achievement_NotUseUmberlla), 1);
    engine::KeyValueStore::Main().DeleteAll();
}

}  // namespace
