/*
 * Plays the scripted sequences that move the figure into and out of doors, benches, drying boxes
 * and the recovery point, and checks the order and timing of what they do. A sequence is built
 * with its targets, started with StartQuene, and then carried on by frames until no sequence is
 * running. The fixture steps the world in frames of a sixtieth of a second and keeps its own
 * clock. It records states and bus events as they arrive, so a test can wait for a condition with
 * Until and then compare the record, the payloads and the times.
 */
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/core/PlayerState.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/EventQuene_EndingStart.h"
#include "game/sequences/EventQuene_EnterBench.h"
#include "game/sequences/EventQuene_EnterDoor.h"
#include "game/sequences/EventQuene_EnterDryingBox.h"
#include "game/sequences/EventQuene_ExitBench.h"
#include "game/sequences/EventQuene_ExitDoor.h"
#include "game/sequences/EventQuene_ExitDryingBox.h"
#include "game/sequences/EventQuene_UmbrellaRecoveryPoint.h"
#include "tests/game/PlayerTestScene.h"

namespace {

using engine::Vec2;
using EventSystem::EventControl;

// The figure from its prefab at x 0, a door-like object whose animator plays the checkpoint's
// controller ("Open" leads to a 0.3 s state, "Repairing" to a 0.8 s one, "Closed" lasts 1 s), and a
// record of the states and the sequences' bus events with the time they came.
class EntrySequencesTest : public PlayerTestScene {
protected:
    void SetUp() override {
        PlayerTestScene::SetUp();
        figure->transform()->SetPosition({0, 0});
        walker = player->PlayerAnimator();
        for (const char* name :
             {DEF::Event_PlayerState, DEF::Event_EnterDoorFinish, DEF::Event_ExitDoorStart, DEF::Event_EnterBenchFinish,
              DEF::Event_EnterDryingBoxFinish, DEF::Event_ExitDryingBoxFinish, DEF::Event_RevocerDurability})
            Listen(name);
    }
    void TearDown() override {
        // The event centre is a singleton that outlives the fixture, and the listeners captured
        // its address, so each one is removed under the same owner and name it was added with.
        for (const std::string& name : listened_)
            EventCenter::Instance().RemoveEventListener<std::any>(name, {this, name});
        PlayerTestScene::TearDown();
    }
    // Adds a recording listener and remembers the name for TearDown. A state change is recorded
    // under the state's name, such as "InShop", and other events under their own, so one list
    // shows how the two kinds interleave.
    void Listen(const std::string& name) {
        listened_.push_back(name);
        EventCenter::Instance().AddEventListener<std::any>(
            name, ListenerId{this, name}, std::function<void(const std::any&)>([this, name](const std::any& a) {
                std::string what = name;
                if (name == DEF::Event_PlayerState) what = PlayerStateName(std::any_cast<PlayerState>(a));
                // The three lists grow together: entry i of each describes the same event, which
                // TimeOf and PayloadOf depend on.
                heard.push_back(what);
                times.push_back(now);
                payloads.push_back(a);
                // Called after the event is recorded and while it is still being sent, so a test
                // can look at the scene at that very moment instead of at the end of the frame.
                if (onHeard) onHeard(what);
            }));
    }
    engine::Animator* Hatch(const std::string& name) {
        engine::GameObject* o = engine::World::Get().CreateObject(name);
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController("Animations/Level/Checkpoint");
        return animator;
    }
    // What a frame does is heard at the time the frame ends.
    void Frame() {
        now += 1.f / 60.f;
        Step();
    }
    // Empties the record but leaves the clock running, so times in a later part of a test still
    // count from its beginning.
    void Clear() {
        heard.clear();
        times.clear();
        payloads.clear();
    }
    // Frames until `done` holds or `seconds` have passed; the time it first held, or -1.
    float Until(const std::function<bool()>& done, float seconds = 10) {
        // The condition is tested before a frame is played, so one that already holds costs no
        // time; the test after the loop covers the last frame.
        for (float end = now + seconds; now < end; Frame())
            if (done()) return now;
        return done() ? now : -1;
    }
    // Waits until no sequence is running; -1 means one was still going after ten seconds.
    float Finished() {
        return Until([] { return EventControl::RunningSequence().empty(); });
    }
    // When `what` was heard; -1 if never.
    float TimeOf(const std::string& what) const {
        // Returns the first match, so a test that plays several sequences has to call Clear
        // between them.
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == what) return times[i];
        return -1;
    }
    const std::any& PayloadOf(const std::string& what) const {
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == what) return payloads[i];
        // The return type is a reference, so the empty value has to outlive the call. An event
        // that was not heard therefore looks like one sent without a payload.
        static const std::any none;
        return none;
    }
    float X() const { return figure->transform()->position().x; }

    engine::Animator* walker = nullptr;
    float now = 0;
    std::vector<std::string> heard;
    std::vector<float> times;
    std::vector<std::any> payloads;
    std::function<void(const std::string&)> onHeard;

private:
    std::vector<std::string> listened_;
};

using Heard = std::vector<std::string>;
constexpr float kFrame = 1.f / 60.f;

// The points are the spot in front of the door, the spot inside it and, optionally, a third one to
// walk on to. The flag tells whether the sequence is given a shop's payload and collider.
struct DoorCase {
    std::vector<Vec2> points;
    bool shop;
};

TEST_F(EntrySequencesTest, EnteringADoorEndsInTheShopAfterTheThirdWalkOrAShortWait) {
    const std::vector<DoorCase> cases = {
        {{{1, 0}, {1.5f, 0}}, true},
        {{{1, 0}, {1.5f, 0}, {2.5f, 0}}, true},
        {{{1, 0}, {1.5f, 0}}, false},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points.size()) + (c.shop ? " points, a shop" : " points, no shop"));
        // The previous case left the figure inside, and the expected walking time counts from x 0.
        figure->transform()->SetPosition({0, 0});
        Clear();
        engine::Animator* door = Hatch("ShopDoor");
        engine::GameObject* insideCollider = engine::World::Get().CreateObject("InsideCollider");
        insideCollider->SetActive(false);
        DoorShop shop;
        // Without a shop the struct stays empty: the finish event then carries no payload and the
        // collider stays off.
        if (c.shop) shop = {std::any(42), nullptr, insideCollider};
        EventQuene_EnterDoor(figure, c.points, door, walker, nullptr, shop).StartQuene();
        // No frame has been played yet, so the shelter, the Event state and the sequence's name
        // must be set by StartQuene itself.
        EXPECT_TRUE(collision->inDoor);
        EXPECT_EQ(states->State(), PlayerState::Event);
        EXPECT_EQ(EventControl::RunningSequence(), "EventQuene_EnterDoor");

        ASSERT_GT(Until([&] { return door->GetBool("Open"); }), 0);
        EXPECT_NEAR(X(), 1, 1e-4) << "the door opens once the figure stands at it";
        // The door shuts when the figure has reached the second point; this time is the start of
        // the measurement below.
        const float closed = Until([&] { return !door->GetBool("Open"); });
        ASSERT_GT(closed, 0);
        EXPECT_NEAR(X(), 1.5f, 1e-4);
        ASSERT_GT(Finished(), 0);

        // The state changes before the finish event goes out, so whoever listens for that event
        // already finds the figure in the shop.
        EXPECT_EQ(heard, (Heard{"Event", "InShop", DEF::Event_EnterDoorFinish}));
        // With three points this is 2.5 / 3.3, about 0.76 s, although one unit is left to walk,
        // which at that pace would take about 0.30 s. With two points it is the fixed wait of 0.3
        // s. Two frames, about 0.03 s, are allowed for rounding to frames.
        const float after = TimeOf("InShop") - closed;
        if (c.points.size() == 3) {
            EXPECT_NEAR(X(), 2.5f, 1e-4);
            // Its length was fixed when the sequence was built, from x 0 rather than from p1.
            EXPECT_NEAR(after, 2.5f / 3.3f, 2 * kFrame);
        } else {
            EXPECT_NEAR(X(), 1.5f, 1e-4);
            EXPECT_NEAR(after, 0.3f, 2 * kFrame);
        }
        EXPECT_EQ(insideCollider->activeSelf(), c.shop);
        const std::any& payload = PayloadOf(DEF::Event_EnterDoorFinish);
        EXPECT_EQ(payload.has_value(), c.shop);
        if (c.shop) {
            EXPECT_EQ(std::any_cast<int>(payload), 42);
        }
        EXPECT_TRUE(collision->inDoor);
        EXPECT_EQ(states->State(), PlayerState::InShop);
        // The next case makes objects of the same names, so these are removed first.
        engine::World::Get().Destroy(door->gameObject());
        engine::World::Get().Destroy(insideCollider);
    }
}

TEST_F(EntrySequencesTest, LeavingAShopFadesItThenWalksOutThroughTheDoorAndHandsBackControl) {
    engine::Animator* door = Hatch("ShopDoor");
    engine::GameObject* inside = engine::World::Get().CreateObject("Inside");
    engine::GameObject* insideCollider = engine::World::Get().CreateObject("InsideCollider");
    engine::GameObject* umbrellaObject = player->umbrella()->gameObject();
    // Hidden beforehand, so that finding it active at the end shows that the sequence brought it
    // back.
    umbrellaObject->SetActive(false);
    figure->transform()->SetPosition({1.5f, 0});
    collision->inDoor = true;
    // The points run from inside to outside, the reverse of entering.
    EventQuene_ExitDoor(figure, {{1.5f, 0}, {1, 0}}, door, walker, nullptr, {std::any(42), inside, insideCollider})
        .StartQuene();
    // Both are heard before the first frame: the start event goes out at once, while the fade is
    // still to come.
    EXPECT_EQ(heard, (Heard{"Event", DEF::Event_ExitDoorStart}));
    EXPECT_EQ(std::any_cast<int>(PayloadOf(DEF::Event_ExitDoorStart)), 42);
    // The clock is still at 0 when the sequence starts, so the time returned is also the length of
    // the fade.
    const float gone = Until([&] { return !inside->activeSelf(); });
    EXPECT_NEAR(gone, 1, 2 * kFrame) << "the shop fades for a second before its interior goes";
    EXPECT_FALSE(insideCollider->activeSelf());
    EXPECT_TRUE(door->GetBool("Open"));
    ASSERT_GT(Finished(), 0);
    // Handing back the Normal state is the last thing heard; leaving a door sends no finish event.
    EXPECT_EQ(heard, (Heard{"Event", DEF::Event_ExitDoorStart, "Normal"}));
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_TRUE(umbrellaObject->activeSelf());
    EXPECT_LT(figure->transform()->localScale().x, 0) << "faces the way out";
    EXPECT_FALSE(door->GetBool("Open"));
    EXPECT_FALSE(walker->GetBool(DEF::UmbrellaFold));
    EXPECT_FALSE(collision->inDoor);
    EXPECT_EQ(states->State(), PlayerState::Normal);
}

TEST_F(EntrySequencesTest, SittingDownWalksBelowTheSeatThenHopsOntoItBeforeTheSitAnimation) {
    const Vec2 seat{2, 0.8f};
    bool walkedOnTheGround = true;
    // A negative x marks "not seen yet". The seat is at x 2, so the first position stored ends the
    // search and later frames cannot overwrite it.
    Vec2 whenSitting{-1, -1};
    // Kept in a variable so that the walk target can be read before the sequence starts: it has
    // the seat's x but lies on the ground at y 0.
    EventQuene_EnterBench bench(figure, seat, walker, std::any(7));
    EXPECT_FLOAT_EQ(bench.walkPosition.x, 2);
    EXPECT_FLOAT_EQ(bench.walkPosition.y, 0);
    bench.StartQuene();
    // The condition doubles as a probe that looks at the figure before each frame. One step off
    // the ground while walking turns the flag false for good.
    ASSERT_GT(Until([&] {
                  if (walker->GetBool(DEF::Walk)) walkedOnTheGround &= figure->transform()->position().y == 0;
                  if (walker->GetBool(DEF::Sit) && whenSitting.x < 0) whenSitting = figure->transform()->position();
                  return EventControl::RunningSequence().empty();
              }),
              0);
    EXPECT_TRUE(walkedOnTheGround);
    EXPECT_FLOAT_EQ(whenSitting.x, seat.x);
    EXPECT_FLOAT_EQ(whenSitting.y, seat.y);
    // As with the door, the new state comes first and the finish event with its payload second.
    EXPECT_EQ(heard, (Heard{"Event", "OnBench", DEF::Event_EnterBenchFinish}));
    EXPECT_EQ(std::any_cast<int>(PayloadOf(DEF::Event_EnterBenchFinish)), 7);
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Up);
    EXPECT_TRUE(collision->inDoor);
    EXPECT_EQ(states->State(), PlayerState::OnBench);
}

TEST_F(EntrySequencesTest, ADryingBoxTakesTheUmbrellaInAndGivesItBack) {
    engine::GameObject* hanging = engine::World::Get().CreateObject("UmbrellaInBox");
    // This object stands for the umbrella inside the box: it appears when the figure goes in and
    // is hidden again on the way out.
    hanging->SetActive(false);
    EventQuene_EnterDryingBox(figure, hanging, {{1, 0}, {1.6f, 0}}, walker, std::any(3)).StartQuene();
    ASSERT_GT(Finished(), 0);
    EXPECT_EQ(heard, (Heard{"Event", "InDryingBox", DEF::Event_EnterDryingBoxFinish}));
    EXPECT_EQ(std::any_cast<int>(PayloadOf(DEF::Event_EnterDryingBoxFinish)), 3);
    EXPECT_NEAR(X(), 1.6f, 1e-4);
    EXPECT_TRUE(hanging->activeSelf());
    EXPECT_TRUE(walker->GetBool(DEF::UmbrellaFold));
    EXPECT_FALSE(player->rightHand->activeSelf()) << "the hand with the umbrella is put away";
    EXPECT_TRUE(collision->inDoor);

    // The exit starts from the state that entering left behind, so just the record is emptied, not
    // the scene.
    Clear();
    EventQuene_ExitDryingBox(figure, hanging, {1, 0}, walker, std::any(3)).StartQuene();
    ASSERT_GT(Finished(), 0);
    // Control is handed back before the finish event, so "Normal" is not the last entry here.
    EXPECT_EQ(heard, (Heard{"Event", "Normal", DEF::Event_ExitDryingBoxFinish}));
    EXPECT_EQ(std::any_cast<int>(PayloadOf(DEF::Event_ExitDryingBoxFinish)), 3);
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_FALSE(hanging->activeSelf());
    EXPECT_TRUE(player->rightHand->activeSelf());
    EXPECT_FALSE(walker->GetBool(DEF::UmbrellaFold));
    EXPECT_FALSE(collision->inDoor);
}

struct LeavingCase {
    const char* name;
    std::function<void()> start;
    // Holds once the last step before the closing wait has been taken.
    std::function<bool()> lastStepTaken;
    // Seconds expected between the last step and the return to Normal.
    float gap;
};

TEST_F(EntrySequencesTest, LeavingHandsBackControlOnlyAfterTheClosingWait) {
    engine::GameObject* hanging = engine::World::Get().CreateObject("UmbrellaInBox");
    engine::Animator* point = Hatch("UmbrellaRecoveryPoint");
    bool repaired = false;
    const std::vector<LeavingCase> cases = {
        {"bench",
         [&] {
             // Set by hand because no sitting down came before; the case then waits for the
             // sequence to clear it.
             walker->SetBool(DEF::Sit, true);
             EventQuene_ExitBench(figure, {0.5f, 0.8f}, walker).StartQuene();
         },
         [&] { return X() == 0.5f && !walker->GetBool(DEF::Sit); }, 0.3f},
        {"drying box",
         [&] {
             // Shown first, or the condition for the last step would hold before the sequence has
             // done anything.
             hanging->SetActive(true);
             EventQuene_ExitDryingBox(figure, hanging, {0.5f, 0}, walker, {}).StartQuene();
         },
         [&] { return !hanging->activeSelf(); }, 0.3f},
        // The point's "Open" false waits for its "Closed" state (0.01 s + 1 s) before the 0.3 s.
        {"recovery point",
         [&] {
             // The figure starts at x 0.5 with the point closed, so the rest of the condition is
             // true from the outset. The flag, set when the durability event is heard, keeps it
             // from holding before the figure has been to the point and back.
             repaired = false;
             onHeard = [&](const std::string& what) { repaired |= what == DEF::Event_RevocerDurability; };
             EventQuene_UmbrellaRecoveryPoint(figure, {{0.5f, 0}, {1, 0}}, walker, point).StartQuene();
         },
         [&] { return repaired && X() == 0.5f && !point->GetBool("Open"); }, 1.31f},
    };
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts where its way out ends, so the exact comparison with 0.5 can be used.
        figure->transform()->SetPosition({0.5f, 0});
        // Set by hand, so that its being cleared at the end is the sequence's doing.
        collision->inDoor = true;
        Clear();
        c.start();
        EXPECT_EQ(states->State(), PlayerState::Event);
        const float last = Until(c.lastStepTaken);
        ASSERT_GE(last, 0);
        EXPECT_TRUE(collision->inDoor) << "still sheltered while waiting";
        ASSERT_GT(Finished(), 0);
        // The drying box sends its finish event after the state, so "Normal" may be the last entry
        // or the one before it. Reading the second to last is possible because "Event" was heard
        // first.
        EXPECT_EQ(heard.back() == "Normal" ? heard.back() : heard[heard.size() - 2], "Normal");
        EXPECT_NEAR(TimeOf("Normal") - last, c.gap, 2 * kFrame);
        EXPECT_FALSE(collision->inDoor);
        EXPECT_EQ(states->State(), PlayerState::Normal);
        // The callback refers to a local variable and must not stay behind once the test ends, nor
        // run in another case.
        onHeard = nullptr;
    }
}

TEST_F(EntrySequencesTest, TheRecoveryPointRestoresTheUmbrellaBeforeTheRepairPlays) {
    engine::Animator* point = Hatch("UmbrellaRecoveryPoint");
    // Starts as true so that the test fails if the event does not come at all.
    bool repairingAtRestore = true;
    // The animator is read while the event is being sent; at the end of the frame the repair could
    // already have been set off.
    onHeard = [&](const std::string& what) {
        if (what == DEF::Event_RevocerDurability)
            repairingAtRestore = point->GetBool("Repairing") || point->IsInState("Repairing");
    };
    EventQuene_UmbrellaRecoveryPoint(figure, {{0.5f, 0}, {1, 0}}, walker, point).StartQuene();
    // Set by StartQuene before any frame has passed.
    EXPECT_EQ(walker->GetInteger(DEF::UmbrellaState), 1);
    const float restored = Until([&] { return TimeOf(DEF::Event_RevocerDurability) >= 0; });
    ASSERT_GT(restored, 0);
    EXPECT_FALSE(repairingAtRestore);
    // The second point is where the umbrella is restored; the figure is still there when the event
    // comes.
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_GT(Until([&] { return point->IsInState("Repairing"); }), 0) << "the repair plays after";
    // Dropped before the local variables it refers to go out of scope.
    onHeard = nullptr;
}

TEST_F(EntrySequencesTest, TheEndingStartShieldsTheFigureAndLeavesItInTheEvent) {
    EventQuene_EndingStart(walker).StartQuene();
    // Just the change to Event is heard: this sequence sends no finish event of its own.
    EXPECT_EQ(heard, (Heard{"Event"}));
    EXPECT_TRUE(collision->inDoor);
    EXPECT_TRUE(walker->GetBool("StartEnding"));
    // The sequence is over as soon as it has started, with no frame in between.
    EXPECT_EQ(EventControl::RunningSequence(), "");
    // About one second of frames, enough to show that no closing wait hands control back, unlike
    // in the leaving sequences.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(states->State(), PlayerState::Event);
}

}  // namespace
