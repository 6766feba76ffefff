/*
 * Tests the queue that plays scripted sequences, and the single actions it is made of. Actions are
 * appended to a container, StartEvent runs them in order, and an action that needs time holds the
 * chain until it reports its end in a later frame. EventControl keeps one current container in a
 * static, and StartNewQueue replaces it. Most tests append notes that write into a log, so the
 * log's contents show how far the chain has come.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/AnimTriggerAction.h"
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
        // The text is copied into the action, but the log is reached through the fixture, so the
        // action must not run after the fixture is gone.
        return make_shared<FunctionAction>([this, text] { log.push_back(text); });
    }
    // An object of `name` whose animator plays the checkpoint's controller: "Open" leads from
    // "Closed" (1 s, looping) to "Open" (0.3 s), "Repairing" to "Repairing" (0.8 s).
    engine::Animator* Hatch(const std::string& name) {
        engine::GameObject* o = engine::World::Get().CreateObject(name);
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController("Animations/Level/Checkpoint");
        return animator;
    }
    // Starts `action` followed by a note "end".
    void Start(std::shared_ptr<EventSystem::EventActionAbstract> action) {
        // Starting replaces the current container, so the rest of an earlier sequence is dropped.
        EventControl::StartNewQueue()->Append(std::move(action))->Append(Note("end"));
        EventControl::eventContainer->StartEvent();
    }
    // True only for exactly one "end". A test that starts several sequences has to clear the log
    // in between, and a chain that ended twice would fail as well.
    bool Ended() const { return log == std::vector<std::string>{"end"}; }
    std::vector<std::string> log;
};

// Lines of the diagnostic log that name `word`, while it lives.
class LogWatch {
public:
    explicit LogWatch(std::string word) : word_(std::move(word)) {
        // The sink captures this object's address, hence its removal in the destructor; a copy of
        // the watch would not be counted for and would remove the same sink again.
        sink_ = engine::Log::AddSink([this](const std::string& line) {
            if (line.find(word_) != std::string::npos) ++count;
        });
    }
    ~LogWatch() { engine::Log::RemoveSink(sink_); }
    int count = 0;

private:
    std::string word_;
    int sink_;
};

TEST_F(SequenceEngineTest, ImmediateActionsAllRunInsideStartEvent) {
    EventControl::StartNewQueue()->Append(Note("a"))->Append(Note("b"))->Append(Note("c"));
    EventControl::eventContainer->StartEvent();
    // No frame has been stepped, so the three notes can only have run inside StartEvent.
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
    // 0.2 s is short of the wait of 0.3 s, and the second run brings it to 0.4 s. Both pass with
    // the time scale at 0, so the wait must count unscaled time.
    Run(0.2f);
    EXPECT_EQ(log.size(), 1u);
    Run(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(SequenceEngineTest, DeferredEndContinuesTheCurrentContainer) {
    EventControl::StartNewQueue()->Append(make_shared<WaitAction>(0.1f))->Append(Note("old"));
    EventControl::eventContainer->StartEvent();
    // This container is never started. When the wait of the first one ends, the chain goes on with
    // whichever container is current, so "new" runs and "old" is dropped.
    EventControl::StartNewQueue()->Append(Note("new"));
    Run(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(SequenceEngineTest, EventWithoutPayloadReachesObjectListeners) {
    int heard = 0;
    EventCenter::Instance().AddEventListener<std::any>(
        "Event_Test", ListenerId{this, "t"},
        std::function<void(const std::any&)>([&](const std::any& a) { heard += !a.has_value(); }));
    EventControl::StartNewQueue()->Append(make_shared<SendEventAction>("Event_Test"));
    EventControl::eventContainer->StartEvent();
    EXPECT_EQ(heard, 1);
    // The bus outlives the test and the listener refers to a local variable, so it has to be
    // removed before the function returns.
    EventCenter::Instance().RemoveEventListener<std::any>("Event_Test", ListenerId{this, "t"});
}

TEST_F(SequenceEngineTest, MissingObjectIsSkippedAndTheChainGoesOn) {
    EventControl::StartNewQueue()->Append(make_shared<ObjectActiveAction>(nullptr, true))->Append(Note("on"));
    EventControl::eventContainer->StartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"on"}));
}

// The x of the destination, the x scale before the action and the x scale expected after it.
struct FlipCase {
    float targetX;
    float startScale;
    float scale;
};

TEST_F(SequenceEngineTest, FlipFacesTheDestinationAndRightWhenLevel) {
    engine::GameObject* o = engine::World::Get().CreateObject("Figure");
    o->transform()->SetPosition({5, 0});
    // The figure stands at 5. A target at 3 turns it left, 2 becoming -2; a target at 8 turns it
    // right, -2 becoming 2; a target at 5 is level with it and also gives 2. The size stays and
    // only the sign changes.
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
    // Even a move of no length and no duration does not finish inside StartEvent; it needs one
    // update to notice that it has arrived.
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"walked"}));
}

// A layer of -1 means the action does not wait for the animation, while layer 0 waits for the
// state on that layer. The last two fields say whether the chain has ended right after the start
// and after 0.25 s.
struct WaitCase {
    bool trigger;
    int layer;
    bool endedAtOnce;
    bool endedAfterQuarter;  // before 0.01 s + the 0.3 s of "Open" have passed
};

TEST_F(SequenceEngineTest, AnimationWaitsLastTheStateTheParameterLeadsTo) {
    for (WaitCase c :
         std::vector<WaitCase>{{false, -1, true, true}, {false, 0, false, false}, {true, 0, false, false}}) {
        SCOPED_TRACE(std::string(c.trigger ? "trigger" : "bool") + " layer " + std::to_string(c.layer));
        log.clear();
        engine::Animator* hatch = Hatch("Hatch");
        if (c.trigger) Start(make_shared<AnimTriggerAction>(hatch, "Open", c.layer));
        else Start(make_shared<AnimBoolAction>(hatch, "Open", true, c.layer));
        // The parameter is set at once in all cases; the layer only decides whether the chain
        // waits.
        EXPECT_TRUE(hatch->GetBool("Open"));
        EXPECT_EQ(Ended(), c.endedAtOnce);
        Run(0.25f);
        EXPECT_EQ(Ended(), c.endedAfterQuarter);
        // Not the 1 s of "Closed", which was current when the parameter was set.
        Run(0.15f);
        EXPECT_TRUE(Ended());
        // Each case begins with a new animator in its first state, so the old object of the same
        // name is removed.
        engine::World::Get().Destroy(hatch->gameObject());
    }
}

// What is animated, which parameter gets which value, the layer to wait on, and whether a closing
// sound is expected.
struct DoorSoundCase {
    const char* object;
    const char* param;
    bool value;
    int layer;
    bool sounds;
};

TEST_F(SequenceEngineTest, ClosingADoorSoundsAFifthOfASecondLaterWithoutHoldingTheChain) {
    AddManagers();
    // The sound needs a shop door, the parameter "Open" and the value false, all together. The
    // last three rows each break one of these, and the second shows that waiting on a layer makes
    // no difference to the sound.
    const std::vector<DoorSoundCase> cases = {
        {"ShopDoor_1", "Open", false, -1, true}, {"ShopDoor_1", "Open", false, 0, true},
        {"ShopDoor_1", "Open", true, -1, false}, {"Checkpoint", "Open", false, -1, false},
        {"ShopDoor_1", "Sit", false, -1, false},
    };
    for (const DoorSoundCase& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.param + (c.value ? " true" : " false"));
        log.clear();
        engine::Animator* door = Hatch(c.object);
        // The door begins with the opposite value, so that setting "Open" is a real change.
        door->SetBool("Open", !c.value);
        // The sound is recognised by its name in the diagnostic log, so the watch has to exist
        // before the action starts.
        LogWatch sound("DoorClose");
        Start(make_shared<AnimBoolAction>(door, c.param, c.value, c.layer));
        // Without a layer the chain has ended already, before the sound is due.
        EXPECT_EQ(Ended(), c.layer < 0);
        // The sound is due at 0.2 s: 0.15 s is too early, and a further 0.1 s makes 0.25 s.
        Run(0.15f);
        EXPECT_EQ(sound.count, 0);
        Run(0.1f);
        EXPECT_EQ(sound.count, c.sounds ? 1 : 0);
        // Long enough to show that the sound is not repeated, and for the case with a layer to
        // finish its wait.
        Run(1.5f);
        EXPECT_EQ(sound.count, c.sounds ? 1 : 0);
        EXPECT_TRUE(Ended());
        engine::World::Get().Destroy(door->gameObject());
    }
}

TEST_F(SequenceEngineTest, ATimeScaleOfZeroHoldsMovesAndAnimationWaits) {
    AddManagers()->AddComponent<GameManager>();
    engine::GameObject* figure = AddFigure();
    engine::Animator* walker = figure->GetComponent<engine::Animator>();
    figure->transform()->SetPosition({0, 0});
    engine::Animator* hatch = Hatch("Hatch");
    engine::Time::SetTimeScale(0);
    Start(make_shared<MoveAction>(figure, engine::Vec2{1, 0}, walker, "Walk"));
    // Two seconds of frames pass without moving the figure, unlike WaitAction, which goes on while
    // the time scale is 0.
    Run(2);
    EXPECT_FALSE(Ended());
    EXPECT_FLOAT_EQ(figure->transform()->position().x, 0);
    // The walking animation is switched on when the move starts, even though no distance is
    // covered.
    EXPECT_TRUE(walker->GetBool("Walk"));
    log.clear();
    // This replaces the container that held the first "end", so only one "end" can reach the log
    // once time runs again.
    Start(make_shared<AnimBoolAction>(hatch, "Open", true, 0));
    Run(2);
    EXPECT_FALSE(Ended());
    engine::Time::SetTimeScale(1);
    Run(0.5f);
    EXPECT_TRUE(Ended());
}

TEST_F(SequenceEngineTest, TheRunningSequenceIsNamedUntilItsLastActionHasEnded) {
    EventSystem::EventContainer* c = EventControl::StartNewQueue();
    c->name = "Walkabout";
    c->Append(make_shared<WaitAction>(0.2f))->Append(make_shared<WaitAction>(0.2f));
    // A name alone is not enough to be reported; the sequence also has to be started.
    EXPECT_EQ(EventControl::RunningSequence(), "") << "not started yet";
    c->StartEvent();
    EXPECT_EQ(EventControl::RunningSequence(), "Walkabout");
    // The two waits end at 0.2 s and 0.4 s, so 0.3 s falls within the second one and the further
    // 0.2 s goes past both.
    Run(0.3f);
    EXPECT_EQ(EventControl::RunningSequence(), "Walkabout") << "the second wait is under way";
    Run(0.2f);
    EXPECT_EQ(EventControl::RunningSequence(), "");
}

// The figure's current speed and the duration expected for a walk of 3 units.
struct DurationCase {
    float speed;
    float time;
};

TEST_F(SequenceEngineTest, AWalkTakesItsDistanceAtTheWalkingSpeedAndATenthMore) {
    AddManagers()->AddComponent<GameManager>();
    engine::GameObject* figure = AddFigure();
    figure->transform()->SetPosition({1, 0});
    player->normalSpeed = 3;
    // A figure held still walks at its usual speed.
    for (DurationCase c : std::vector<DurationCase>{{2, 3 / 2.2f}, {0, 3 / 3.3f}}) {
        player->speed = c.speed;
        // The duration is fixed when the action is built, so it can be read without starting a
        // sequence.
        MoveAction move(figure, engine::Vec2{4, 0}, figure->GetComponent<engine::Animator>(), "Walk");
        EXPECT_FLOAT_EQ(move.time, c.time) << c.speed;
    }
}

}  // namespace
