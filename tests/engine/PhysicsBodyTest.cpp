/*
 * Tests how rigid bodies move, carry child colliders and keep to the fixed clock. Objects are
 * built in the shared World, then either PhysicsWorld::Step is called directly with a chosen step
 * or FrameLoop::Step turns frame time into fixed steps. Positions, trigger pairs and callbacks are
 * read afterwards. World, Time and the frame clock are static and are reset before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class PhysicsBodies : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        // Drops frame time carried over from an earlier test, which could otherwise add a fixed
        // step.
        FrameLoop::ResetClock();
    }
    void TearDown() override { World::Reset(); }

    // Creates a body at the origin, on an object that belongs to the World and goes with its
    // reset.
    static Rigidbody2D* Body(Vec2 velocity, bool kinematic, float gravityScale) {
        GameObject* o = World::Get().CreateObject("Body");
        auto* b = o->AddComponent<Rigidbody2D>();
        b->velocity = velocity;
        b->isKinematic = kinematic;
        b->gravityScale = gravityScale;
        return b;
    }
};

struct Motion {
    const char* name;
    bool kinematic;
    float gravityScale;
    bool simulated;
    bool active;
    Vec2 expectedPosition;  // after one step of 0.5 s from the origin at velocity (2, 0)
};

// Joins the fixture with a parameter, so each row of the table starts from an empty world.
class PhysicsBodyMotion : public PhysicsBodies, public ::testing::WithParamInterface<Motion> {};

TEST_P(PhysicsBodyMotion, OneStepMovesByVelocity) {
    const Motion& m = GetParam();
    Rigidbody2D* b = Body({2, 0}, m.kinematic, m.gravityScale);
    b->simulated = m.simulated;
    b->gameObject()->SetActive(m.active);
    // A round gravity keeps the sums simple: in 0.5 s a falling body gains -5 in y and then moves
    // by -5 * 0.5 = -2.5. Moving before the velocity is updated would leave y at 0.
    PhysicsWorld::Get().gravity = {0, -10};
    PhysicsWorld::Get().Step(0.5f);
    // Gravity belongs to the shared physics world and SetUp does not restore it, so it is put back
    // before the checks.
    PhysicsWorld::Get().gravity = {0, -9.81f};
    EXPECT_NEAR(b->position().x, m.expectedPosition.x, 1e-5f);
    EXPECT_NEAR(b->position().y, m.expectedPosition.y, 1e-5f);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsBodyMotion,
                         ::testing::Values(Motion{"Kinematic", true, 0, true, true, {1, 0}},
                                           Motion{"KinematicIgnoresGravity", true, 1, true, true, {1, 0}},
                                           Motion{"DynamicWithoutGravity", false, 0, true, true, {1, 0}},
                                           Motion{"DynamicFalls", false, 1, true, true, {1, -2.5f}},  // v.y = -5 first
                                           Motion{"NotSimulated", false, 1, false, true, {0, 0}},
                                           Motion{"Inactive", true, 0, true, false, {0, 0}}),
                         [](const auto& c) { return std::string(c.param.name); });

// The trigger box sits on a child of the car. Its centre starts 1.9 from the player's and ends the
// step at 0.9, and the pair has to be found in that same step, not one step late.
TEST_F(PhysicsBodies, ChildCollidersMoveWithTheBodyBeforeTriggersAreTested) {
    Rigidbody2D* car = Body({60, 0}, true, 0);
    World::Get().CreateObject("Spray", car->gameObject())->AddComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* player = World::Get().CreateObject("Player");
    player->transform()->SetPosition({1.9f, 0});
    player->AddComponent<BoxCollider2D>();
    PhysicsWorld::Get().Step(1.f / 60.f);  // the car reaches x = 1 in this step
    EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 1u);
}

// The body is kept between asks; every change of the tree that could find another must show.
TEST_F(PhysicsBodies, AColliderSeesItsBodyComeGoAndMove) {
    // Each question follows directly on a change, with no step or frame in between, so the answer
    // must be right at once.
    GameObject* car = World::Get().CreateObject("Car");
    GameObject* spray = World::Get().CreateObject("Spray", car);
    auto* collider = spray->AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    auto* body = car->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    spray->transform()->SetParent(nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    spray->transform()->SetParent(car->transform());
    EXPECT_EQ(collider->attachedRigidbody(), body);
    // A body on the collider's own object takes precedence over one on the parent.
    auto* own = spray->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), own);
    // Destruction has to count immediately, before EndFrame, and the search then falls back to the
    // car.
    World::Get().Destroy(own);
    EXPECT_EQ(collider->attachedRigidbody(), body);
    // The spray hangs under the car again, so collider and body go with it and are not used after
    // this.
    World::Get().Destroy(car);
    World::Get().EndFrame();
    GameObject* bus = World::Get().CreateObject("Bus");
    auto* busBody = bus->AddComponent<Rigidbody2D>();
    auto* door = World::Get().CreateObject("Door", bus)->AddComponent<BoxCollider2D>();
    EXPECT_EQ(door->attachedRigidbody(), busBody);
}

// Records the time step as seen from inside a trigger callback, which tells the fixed step apart
// from the length of the frame.
class StepClockProbe : public Component {
public:
    std::vector<float> seen;
    void OnTriggerStay2D(Collider2D*) override { seen.push_back(Time::deltaTime()); }
};

TEST_F(PhysicsBodies, TheFrameStepsOnTheFixedClockAndStopsAtTimeScaleZero) {
    Time::SetFixedDeltaTime(0.02f);
    Rigidbody2D* b = Body({1, 0}, true, 0);
    b->gameObject()->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* probe = b->gameObject()->AddComponent<StepClockProbe>();
    World::Get().CreateObject("Other")->AddComponent<BoxCollider2D>();

    FrameLoop::Step(0.05f);  // two fixed steps, 0.01 s carried over
    EXPECT_NEAR(b->position().x, 0.04f, 1e-5f);
    // The 0.01 s carried over and this 0.01 s make up one whole step of 0.02, the third: 3 * 0.02
    // * 1 gives x = 0.06.
    FrameLoop::Step(0.01f);
    EXPECT_NEAR(b->position().x, 0.06f, 1e-5f);
    EXPECT_EQ(probe->seen, (std::vector<float>{0.02f, 0.02f}));  // Enter at the first step, then Stay

    // Scaled time no longer grows, so even a frame longer than two fixed steps moves nothing.
    Time::SetTimeScale(0);
    FrameLoop::Step(0.05f);
    EXPECT_NEAR(b->position().x, 0.06f, 1e-5f);
}

}  // namespace
