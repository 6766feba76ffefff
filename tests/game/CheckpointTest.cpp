/*
 * Checks how a level starts, either at a stored checkpoint or with the intro, and when a
 * checkpoint shows its icon. Each test calls Build for the scene, adds checkpoints under "Map",
 * sets the index in UmbrellaRecoveryPointManager and only then lets StartLevel create the
 * GameManager, whose first step acts on that index. The "Bus" object serves as the witness: it is
 * gone after a checkpoint restart and still there when the intro runs.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/flow/GameManager.h"
#include "game/flow/UmbrellaRecoveryPoint.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "tests/game/FlowTestScene.h"

namespace {

class CheckpointTest : public FlowTestScene {
protected:
    // Must come first in each test: AddPoint hangs its checkpoints under the map made here.
    void Build() {
        Load("Level2");
        AddManagers();
        AddFigure();
        engine::World& w = engine::World::Get();
        map = w.CreateObject("Map");
        bus = w.CreateObject("Bus");
    }
    // A checkpoint under "Map" at x with its two walk-in points, the first of them the arrival point.
    UmbrellaRecoveryPoint* AddPoint(int index, float x) {
        engine::World& w = engine::World::Get();
        engine::GameObject* o = w.CreateObject("UmbrellaRecoveryPoint" + std::to_string(index), map);
        // Kept off until the children, index and icon are in place, so that the component does not
        // start on a half-built checkpoint.
        o->SetActive(false);
        o->transform()->SetPosition({x, 1});
        w.CreateObject("Position_In", o)->transform()->SetLocalPosition({-1, 0.5f});
        w.CreateObject("Position_Vertical", o)->transform()->SetLocalPosition({1, 0.5f});
        w.CreateObject("OpenIcon", o)->SetActive(false);
        auto* point = o->AddComponent<UmbrellaRecoveryPoint>();
        point->index = index;
        point->openIcon = o->transform()->Find("OpenIcon")->gameObject();
        o->SetActive(true);
        return point;
    }
    // Call this after the checkpoints, the stored index and any recorded events are set up,
    // because the step here already runs the start of the level.
    GameManager* StartLevel() {
        auto* game = engine::World::Get().CreateObject("GameManager")->AddComponent<GameManager>();
        Step();
        return game;
    }
    engine::GameObject* map = nullptr;
    engine::GameObject* bus = nullptr;
};

TEST_F(CheckpointTest, WalkInPointsKeepTheirHeightOnlyWhenVertical) {
    Build();
    UmbrellaRecoveryPoint* point = AddPoint(1, 10);
    ASSERT_EQ(point->positions.size(), 2u);
    // The checkpoint is at (10, 1) and this child at (-1, 0.5) from it, which gives (9, 1.5); the
    // height is then dropped to 0. The vertical one below keeps its 1.5.
    EXPECT_EQ(point->positions[0], (engine::Vec2{9, 0}));
    EXPECT_EQ(point->positions[1], (engine::Vec2{11, 1.5f}));
    ASSERT_TRUE(point->arriveTransform);
    EXPECT_EQ(point->arriveTransform->name, "Position_In");
}

TEST_F(CheckpointTest, RestartAtACheckpointPlacesTheFigureAndSkipsTheIntro) {
    Build();
    AddPoint(1, 10);
    AddPoint(2, 30);
    UmbrellaRecoveryPointManager::Instance()->SetRecoveryPoint(2);
    Record(DEF::Event_VehicleGenerate);
    Record(DEF::Event_GameControlStart);
    GameManager* game = StartLevel();
    EXPECT_EQ(events, (std::vector<std::string>{DEF::Event_VehicleGenerate, DEF::Event_GameControlStart}));
    // Checkpoint 2 stands at x 30 and its arrival point is 1 to the left, hence 29.
    EXPECT_FLOAT_EQ(player->transform()->position().x, 29);
    EXPECT_TRUE(player->transform()->Find("Render")->gameObject()->activeSelf());
    EXPECT_TRUE(game->gameControlStart);
    // The bus is looked for one step later, which leaves time for its removal to take effect.
    Step();
    EXPECT_EQ(engine::World::Get().Find("Bus"), nullptr);
}

TEST_F(CheckpointTest, FirstEntryRunsTheIntroWithABrandNewUmbrella) {
    Build();
    AddPoint(1, 10);
    UmbrellaRecoveryPointManager::Instance()->SetRecoveryPoint(1);
    // Changing level drops the index set just above back to 0, so this start counts as a first
    // entry.
    UmbrellaRecoveryPointManager::Instance()->OnLevelChange();
    // Set to false so that the true expected below can only come from the start of the level.
    Umbrella::brandNew = false;
    Record(DEF::Event_GameControlStart);
    GameManager* game = StartLevel();
    Step();
    EXPECT_EQ(UmbrellaRecoveryPointManager::Instance()->UmbrellaRecoveryPointIndex(), 0);
    EXPECT_TRUE(Umbrella::brandNew);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(game->gameControlStart);
    EXPECT_NE(engine::World::Get().Find("Bus"), nullptr);
}

TEST_F(CheckpointTest, IndexWithoutACheckpointInTheSceneStartsTheIntro) {
    Build();
    AddPoint(1, 10);
    // Only checkpoint 1 exists, so index 3 finds no point and the start falls back to the intro
    // instead of placing the figure.
    UmbrellaRecoveryPointManager::Instance()->SetRecoveryPoint(3);
    StartLevel();
    EXPECT_EQ(UmbrellaRecoveryPointManager::Instance()->GetCurPoint(), nullptr);
    EXPECT_NE(engine::World::Get().Find("Bus"), nullptr);
    // Puts the index back to 0, so that the unmatched 3 does not stay in the manager.
    UmbrellaRecoveryPointManager::Instance()->OnLevelChange();
}

struct IconCase {
    bool inArea;
    PlayerState state;
    bool shown;
};

TEST_F(CheckpointTest, IconShowsOnlyInTheAreaInTheNormalState) {
    Build();
    UmbrellaRecoveryPoint* point = AddPoint(1, 10);
    StartLevel();
    UmbrellaRecoveryPointManager::Instance()->OnLevelChange();
    for (IconCase c : std::vector<IconCase>{{true, PlayerState::Normal, true},
                                            {true, PlayerState::Event, false},
                                            {true, PlayerState::OnBench, false},
                                            {false, PlayerState::Normal, false}}) {
        // The flag is set by hand instead of walking the figure in, so area and state vary
        // independently; the step then lets the checkpoint update its icon.
        point->inCollider = c.inArea;
        states->SetState(c.state);
        Step();
        EXPECT_EQ(point->openIcon->activeSelf(), c.shown) << c.inArea << " " << PlayerStateName(c.state);
    }
}

}  // namespace
