/*
 * Drives the opening bus ride through its states: approaching the near target, standing while the
 * figure walks out, then leaving and handing over control. The fixture builds the bus, its two
 * targets and both figures, and a test adds the intro once that scene exists. Some tests set the
 * state by hand to start at a later stage. The spray scale and the speed curve are checked
 * separately as plain calculations.
 */
#include <vector>

#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStart.h"
#include "tests/game/FlowTestScene.h"

namespace {

struct SprayCase {
    float speed;
    float scale;
};

TEST(FlowIntroSprayTest, SprayFollowsTheBusSpeed) {
    // There is no spray up to 0.2, half at 0.3, and speeds above 1 are held at full size.
    for (SprayCase c : std::vector<SprayCase>{{0, 0}, {0.2f, 0}, {0.3f, 0.5f}, {0.5f, 0.75f}, {1, 1}, {2, 1}})
        EXPECT_FLOAT_EQ(GameStart::SprayScale(c.speed), c.scale) << c.speed;
}

class FlowIntroTest : public FlowTestScene {
protected:
    void SetUp() override {
        Load("Level1");
        AddManagers();
        AddFigure();
        game = engine::World::Get().CreateObject("GameManager")->AddComponent<GameManager>();
        engine::World& w = engine::World::Get();
        near = w.CreateObject("BusTarget_Near");
        near->transform()->SetPosition({10, 0});
        leave = w.CreateObject("BusTarget_Leave");
        leave->transform()->SetPosition({20, 0});
        bus = w.CreateObject("Bus");
        inBus = w.CreateObject("PlayerInBus", bus);
        inScene = w.CreateObject("PlayerInScene");
        inScene->SetActive(false);
        spray = w.CreateObject("SprayLeft", bus);
    }
    // Wires the intro after it is added, so call this before the first step and make any further
    // changes, such as walk points, before that step too.
    GameStart* AddIntro() {
        GameStart* intro = bus->AddComponent<GameStart>();
        intro->busTarget_near = near;
        intro->busTarget_leave = leave;
        intro->playerInBus = inBus;
        intro->playerInScene = inScene;
        intro->sprayLeft = spray;
        // Full speed at the start of each leg, stopped at its end.
        intro->distanceVersusSpeed_near.keys = {{0, 1}, {1, 0}};
        // The leaving leg rises from 0.3 to 1. With a speed of zero at its start the bus would
        // have nothing to move off with.
        intro->distanceVersusSpeed_leave.keys = {{0, 0.3f}, {1, 1}};
        return intro;
    }
    GameManager* game = nullptr;
    engine::GameObject* near = nullptr;
    engine::GameObject* leave = nullptr;
    engine::GameObject* bus = nullptr;
    engine::GameObject* inBus = nullptr;
    engine::GameObject* inScene = nullptr;
    engine::GameObject* spray = nullptr;
};

TEST_F(FlowIntroTest, BusSlowsToAStopNearItsTarget) {
    GameStart* intro = AddIntro();
    // A far walk point keeps the figure walking through the bus, so the bus stays stopped.
    engine::GameObject* far = engine::World::Get().CreateObject("Seat", bus);
    far->transform()->SetLocalPosition({0, 100});
    intro->playerInBus_positions = {far};
    Step();
    EXPECT_EQ(intro->gameStartState, GameStartState::Near);
    EXPECT_GT(bus->transform()->position().x, 0);
    Run(3);
    EXPECT_EQ(intro->gameStartState, GameStartState::Stop);
    EXPECT_EQ(intro->curTarget, 0);
    // The speed fades to nothing as the distance runs out, so the bus halts a little short of 10
    // instead of landing on it.
    EXPECT_LT(bus->transform()->position().x, 10);
    EXPECT_GT(bus->transform()->position().x, 9);
}

TEST_F(FlowIntroTest, WithoutWalkPointsTheFigureStepsOutAsSoonAsTheBusStops) {
    GameStart* intro = AddIntro();
    Step();
    // Skips the drive. With no walk points there is nothing to wait for, so a single step goes on
    // to leaving.
    intro->gameStartState = GameStartState::Stop;
    Step();
    EXPECT_EQ(intro->gameStartState, GameStartState::Leave);
    EXPECT_FALSE(inBus->activeSelf());
    EXPECT_TRUE(inScene->activeSelf());
}

TEST_F(FlowIntroTest, ControlStartsOncePastTheDepartureMark) {
    Record(DEF::Event_GameControlStart);
    GameStart* intro = AddIntro();
    Step();
    intro->gameStartState = GameStartState::Leave;
    // The state was forced, so the length of the leg is supplied as well: 20, about the distance
    // from the bus near 0 to the leave target.
    intro->_initialDistanceToTarget = 20;
    Step();
    EXPECT_TRUE(events.empty()) << "still before the mark";
    bus->transform()->SetPosition({20, 0});
    // Several frames pass beyond the mark, so a count of one shows that the event is not sent
    // again on each of them.
    Run(0.5f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(game->gameControlStart);
    EXPECT_GT(bus->transform()->position().x, 20) << "keeps driving at its last speed";
}

TEST(FlowSpeedCurveTest, ReadsLinearlyAndHoldsItsEnds) {
    SpeedCurve curve;
    curve.keys = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
    // Halfway between the keys at 0 and 0.5, so the result is halfway between 1 and 0.5. Inputs of
    // -1 and 2 take the first and last key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);
}

}  // namespace
