#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/FlipAction.h"
#include "game/sequences/FunctionAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/ObjectActiveAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"
#include "tests/game/FlowTestScene.h"

namespace {

using EventSystem::EventControl;
using std::make_shared;

class SequenceEngineTest : public FlowTestScene {
  protected:
    void SetUp() override { Load("Level1"); }
    std::shared_ptr<FunctionAction> Note(const std::string& text) {
        return make_shared<FunctionAction>([this, text] { log.push_back(text); });
    }
    std::vector<std::string> log;
};

TEST_F(SequenceEngineTest, ImmediateActionsAllRunInsideStartEvent) {
    EventControl::StartNewQueue()->Append(Note("a"))->Append(Note("b"))->Append(Note("c"));
    EventControl::eventContainer->StartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(EventControl::eventContainer->queue.empty());
}

TEST_F(SequenceEngineTest, EmptyQueueDoesNothing) {
    EventControl::StartNewQueue()->StartEvent();
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceEngineTest, WaitHoldsTheChainOnRealTimeEvenWhenPaused) {
    EventControl::StartNewQueue()->Append(Note("before"))->Append(make_shared<WaitAction>(0.3f))->Append(Note("after"));
    EventControl::eventContainer->StartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    engine::Time::SetTimeScale(0);
    Run(0.2f);
    EXPECT_EQ(log.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    engine::Time::SetTimeScale(1);
}

TEST_F(SequenceEngineTest, DeferredEndContinuesTheCurrentContainer) {
    EventControl::StartNewQueue()->Append(make_shared<WaitAction>(0.1f))->Append(Note("old"));
    EventControl::eventContainer->StartEvent();
    EventControl::StartNewQueue()->Append(Note("new"));
    Run(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(SequenceEngineTest, EventWithoutPayloadReachesObjectListeners) {
    int heard = 0;
    EventCenter::Instance().AddEventListener<std::any>("Event_Test", ListenerId{this, "t"},
                                                       std::function<void(const std::any&)>(
                                                           [&](const std::any& a) { heard += !a.has_value(); }));
    EventControl::StartNewQueue()->Append(make_shared<SendEventAction>("Event_Test"));
    EventControl::eventContainer->StartEvent();
    EXPECT_EQ(heard, 1);
    EventCenter::Instance().RemoveEventListener<std::any>("Event_Test", ListenerId{this, "t"});
}

TEST_F(SequenceEngineTest, MissingObjectIsSkippedAndTheChainGoesOn) {
    EventControl::StartNewQueue()->Append(make_shared<ObjectActiveAction>(nullptr, true))->Append(Note("on"));
    EventControl::eventContainer->StartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"on"}));
}

struct FlipCase {
    float targetX;
    float startScale;
    float scale;
};

TEST_F(SequenceEngineTest, FlipFacesTheDestinationAndRightWhenLevel) {
    engine::GameObject* o = engine::World::Get().CreateObject("Figure");
    o->transform()->SetPosition({5, 0});
    for (FlipCase c : std::vector<FlipCase>{{3, 2, -2}, {8, -2, 2}, {5, -2, 2}}) {
        o->transform()->SetLocalScale({c.startScale, 3});
        EventControl::StartNewQueue()->Append(make_shared<FlipAction>(o, engine::Vec2{c.targetX, 9}));
        EventControl::eventContainer->StartEvent();
        EXPECT_FLOAT_EQ(o->transform()->localScale().x, c.scale) << c.targetX;
        EXPECT_FLOAT_EQ(o->transform()->localScale().y, 3);
    }
}

TEST_F(SequenceEngineTest, MoveToWhereTheTargetStandsEndsOnTheFirstUpdate) {
    AddManagers()->AddComponent<GameManager>();
    engine::GameObject* figure = AddFigure();
    figure->transform()->SetPosition({4, 0});
    auto move = make_shared<MoveAction>(figure, engine::Vec2{4, 0}, figure->GetComponent<engine::Animator>(), "Walk");
    EXPECT_FLOAT_EQ(move->time, 0);
    EventControl::StartNewQueue()->Append(move)->Append(Note("walked"));
    EventControl::eventContainer->StartEvent();
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"walked"}));
}

}  // namespace
