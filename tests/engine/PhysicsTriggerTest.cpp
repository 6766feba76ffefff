/*
 * Records trigger callbacks as lines of text and compares them, in exact order, with what each
 * physics step should deliver. Area makes an object with a unit box and a TriggerProbe, Step
 * advances the physics once, and Take hands over the lines heard since the last Take. The tests
 * follow a pair through enter, stay and exit, then disturb it by disabling, deactivating or
 * destroying one side, also from within a callback. Callbacks run inside Step, or inside EndFrame
 * when an object is removed there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Shared by the probes and the fixture. SetUp empties it, so lines that a test left untaken don't
// reach the next one.
std::vector<std::string> calls;

// Writes "<own object> enter|stay|exit <other object>" for every callback it hears.
class TriggerProbe : public Component {
public:
    // Optional extra action on enter. It runs after the line is written, so a callback that
    // destroys objects still leaves its own entry in the list.
    std::function<void(Collider2D*)> onEnter;

    void OnTriggerEnter2D(Collider2D* other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

private:
    // Reads both names at the moment of the call, so the other collider and its object must still
    // be alive during the callback, even on exit.
    void Note(const char* what, Collider2D* other) {
        calls.push_back(gameObject()->name + " " + what + " " + other->gameObject()->name);
    }
};

class PhysicsTriggers : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        calls.clear();
    }
    // Callbacks of the teardown must not reach lambdas of a finished test.
    void TearDown() override { World::Reset(); }

    // The position is set after the parent, and the box keeps its default size of 1 x 1. Every
    // area gets a probe, so both sides of a pair are heard.
    GameObject* Area(const std::string& name, Vec2 at, bool trigger, GameObject* parent = nullptr) {
        GameObject* o = World::Get().CreateObject(name, parent);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider2D>()->isTrigger = trigger;
        o->AddComponent<TriggerProbe>();
        return o;
    }
    static void Step() { PhysicsWorld::Get().Step(1.f / 60.f); }
    // Leaves an empty list behind, so the next comparison sees new lines only.
    static std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(PhysicsTriggers, EnterOnceStayEveryStepExitOnceWhenApart) {
    Area("Field", {0, 0}, true);
    GameObject* player = Area("Player", {0.5f, 0}, false);

    Step();
    // The step that finds the overlap reports enter without a stay; stay begins with the following
    // step.
    EXPECT_EQ(Take(), (Calls{"Field enter Player", "Player enter Field"}));
    Step();
    Step();
    EXPECT_EQ(Take(), (Calls{"Field stay Player", "Player stay Field", "Field stay Player", "Player stay Field"}));

    player->transform()->SetPosition({5, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"Field exit Player", "Player exit Field"}));
    Step();
    EXPECT_TRUE(Take().empty());

    // Unit boxes 0.9 apart still overlap by 0.1. The pair was forgotten on exit, so this is a new
    // enter.
    player->transform()->SetPosition({0, 0.9f});
    Step();
    EXPECT_EQ(Take(), (Calls{"Field enter Player", "Player enter Field"}));
}

TEST_F(PhysicsTriggers, TwoSolidCollidersOrTwoOnOneObjectNeverPair) {
    Area("WallA", {0, 0}, false);
    Area("WallB", {0.5f, 0}, false);
    GameObject* both = Area("Both", {10, 0}, true);
    // The object now carries a trigger and a solid box in the same place, which would pair if they
    // belonged to different objects. It stands at x 10, away from the walls.
    both->AddComponent<BoxCollider2D>();
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
}

TEST_F(PhysicsTriggers, TouchingEdgesCountAsOverlap) {
    Area("Field", {0, 0}, true);
    Area("Player", {1, 0}, false);  // unit boxes sharing the edge x = 0.5
    Step();
    EXPECT_EQ(Take(), (Calls{"Field enter Player", "Player enter Field"}));
}

TEST_F(PhysicsTriggers, CallbacksFollowCreationOrderNotPosition) {
    Area("Third", {-0.6f, 0}, true);  // leftmost, created first
    Area("First", {0.6f, 0}, true);
    Area("Second", {0, 0}, true);
    GameObject* player = Area("Player", {0, 0}, false);
    // Three units wide, the player covers x -1.5 to 1.5 and meets the three areas in one step.
    // Sorted by position the order would be Third, Second, First, so the result tells the two
    // orders apart.
    player->transform()->SetLocalScale({3, 1});
    Step();
    Calls got = Take();
    Calls playerSide;
    // Keeps the lines that begin with "Player", meaning those the player heard; the name also ends
    // lines that others heard.
    for (const std::string& c : got)
        if (c.rfind("Player", 0) == 0) playerSide.push_back(c);
    // Trigger-trigger pairs among the three come first by sequence; the player's are in creation order.
    EXPECT_EQ(playerSide, (Calls{"Player enter Third", "Player enter First", "Player enter Second"}));
}

// One way to end an overlap without moving anything. areaHearsExit is true where only the collider
// is disabled: the object stays active, so its probe still listens. In the other rows the object
// itself is inactive or marked for destruction.
struct SwitchOff {
    const char* name;
    std::function<void(GameObject* area)> apply;
    bool areaHearsExit;
};

class PhysicsTriggerSwitchOff : public PhysicsTriggers, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(PhysicsTriggerSwitchOff, PartnerHearsExitOnceAtNextStep) {
    // The area needs a parent because one of the rows deactivates the parent instead of the area.
    GameObject* holder = World::Get().CreateObject("Holder");
    GameObject* area = Area("Area", {0, 0}, true, holder);
    Area("Player", {0, 0}, false);
    Step();
    Take();

    GetParam().apply(area);
    Step();
    Calls expected{"Player exit Area"};
    // The area was created before the player, so its line comes first.
    if (GetParam().areaHearsExit) expected.insert(expected.begin(), "Area exit Player");
    EXPECT_EQ(Take(), expected);

    Step();
    // The object marked for destruction is removed here, after its exit was already reported.
    // Neither the removal nor the step after it may report the exit again.
    World::Get().EndFrame();
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsTriggerSwitchOff,
    ::testing::Values(SwitchOff{"ColliderDisabled",
                                [](GameObject* a) { a->GetComponent<BoxCollider2D>()->SetEnabled(false); }, true},
                      SwitchOff{"ObjectDeactivated", [](GameObject* a) { a->SetActive(false); }, false},
                      SwitchOff{"ParentDeactivated",
                                [](GameObject* a) { a->transform()->parent()->gameObject()->SetActive(false); }, false},
                      SwitchOff{"ObjectMarkedForDestruction", [](GameObject* a) { World::Get().Destroy(a); }, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTriggers, SwitchedBackOnEntersAgain) {
    GameObject* area = Area("Area", {0, 0}, true);
    Area("Player", {0, 0}, false);
    Step();
    area->SetActive(false);
    Step();
    area->SetActive(true);
    // Throws away the first enter and the exit, so the check sees only what follows the
    // reactivation. It must be an enter and not a stay.
    Take();
    Step();
    EXPECT_EQ(Take(), (Calls{"Area enter Player", "Player enter Area"}));
}

TEST_F(PhysicsTriggers, DestroyedAtEndOfFrameTellsSurvivorThenAndThere) {
    GameObject* car = Area("Car", {0, 0}, true);
    Area("Player", {0, 0}, false);
    Step();
    Take();

    World::Get().Destroy(car);
    World::Get().EndFrame();  // no physics step in between: the partner still hears it, with a live argument
    // The line holds the name Car, which the probe reads through its argument, so the collider
    // must stay valid until this callback has returned. The car itself hears nothing.
    EXPECT_EQ(Take(), (Calls{"Player exit Car"}));
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
}

TEST_F(PhysicsTriggers, CallbacksThatDestroyAndSwitchOffDuringTheStepAreSafe) {
    GameObject* first = Area("First", {0, 0}, true);
    GameObject* second = Area("Second", {0, 0}, true);
    GameObject* third = Area("Third", {0, 0}, true);
    second->transform()->SetPosition({0, 5});
    third->transform()->SetPosition({0, -5});
    GameObject* player = Area("Player", {0, 0}, false);
    // The player covers y -6 to 6 and so meets the areas at 5, 0 and -5, while those three lie too
    // far apart to pair with each other.
    player->transform()->SetLocalScale({1, 12});
    // The first pair's Enter removes the partners of the pairs after it in this very step.
    first->GetComponent<TriggerProbe>()->onEnter = [&](Collider2D*) {
        World::Get().Destroy(second);
        third->GetComponent<BoxCollider2D>()->SetEnabled(false);
        Area("Late", {0, 2}, true);
    };
    Step();
    // The player still hears its half of the first pair. Second and Third were gone before their
    // turn, so neither side of their pairs is called.
    EXPECT_EQ(Take(), (Calls{"First enter Player", "Player enter First"}));

    World::Get().EndFrame();
    Step();
    // Pairs that never entered never exit; a collider made during the step joins at the next one.
    EXPECT_EQ(Take(), (Calls{"First stay Player", "Player stay First", "Player enter Late", "Late enter Player"}));
}

TEST_F(PhysicsTriggers, ReceiverThatDestroysItselfHearsNothingMore) {
    Area("Area", {0, 0}, true);
    GameObject* player = Area("Player", {0, 0}, false);
    player->AddComponent<TriggerProbe>();  // a second listener on the same object
    // The probe destroys its own object in the middle of the delivery. Without a check before each
    // listener, the second probe would add another "Player enter Area".
    player->GetComponent<TriggerProbe>()->onEnter = [&](Collider2D*) { World::Get().Destroy(player); };
    Step();
    EXPECT_EQ(Take(), (Calls{"Area enter Player", "Player enter Area"}));
    Step();
    // The player is only marked, as no frame has ended, yet that is enough to end the pair and to
    // keep its own probes silent.
    EXPECT_EQ(Take(), (Calls{"Area exit Player"}));
}

TEST_F(PhysicsTriggers, BodyObjectHearsItsChildCollidersAndOwnCollidersNeverPair) {
    GameObject* figure = World::Get().CreateObject("Figure");
    figure->AddComponent<Rigidbody2D>()->isKinematic = true;
    figure->AddComponent<TriggerProbe>();
    Area("Body", {0, 0}, false, figure);
    // Solid and trigger boxes overlap here, but both hang below the object with the rigid body, so
    // they count as parts of one body and don't pair.
    Area("Umbrella", {0, 0.5f}, true, figure);
    Area("Field", {3, 0}, true);
    Step();
    EXPECT_TRUE(Take().empty());

    figure->transform()->SetPosition({3, 0});
    Step();
    // For each pair the child with the collider hears first, then the object with the body, then
    // the other side. Field is told of the child collider and not of Figure. The Body pair comes
    // before the Umbrella pair, following creation order.
    EXPECT_EQ(Take(), (Calls{"Body enter Field", "Figure enter Field", "Field enter Body", "Umbrella enter Field",
                             "Figure enter Field", "Field enter Umbrella"}));
}

}  // namespace
