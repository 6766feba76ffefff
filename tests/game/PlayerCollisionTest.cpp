/*
 * Runs the figure through splashes, hydrant spray, ice, section areas and shelter, and checks what
 * its collision component concludes from them. Trigger boxes are laid over the figure at x = 0,
 * frames are stepped through the real loop, and the results are read from the component's flags,
 * the umbrella's durability and the events counted by the fixture. A few tests skip the frames and
 * call the component directly after setting the state by hand.
 */
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/hazards/Car.h"
#include "game/hazards/FireHydrant.h"
#include "game/hazards/FireHydrant_Water.h"
#include "game/player/Ice.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "tests/game/PlayerTestScene.h"

using PlayerCollisionTest = PlayerTestScene;

namespace {
// A vehicle at x whose splash zone covers the figure standing at 0.
Car* SplashingVehicle(engine::GameObject*& zone,
                      const std::function<engine::GameObject*(engine::GameObject*)>& makeZone) {
    // The zone is made by the caller's function because Area belongs to the fixture and cannot be
    // reached from a free function. It becomes a child of the car's body and is handed back
    // through the reference.
    engine::GameObject* body = engine::World::Get().CreateObject("Car_Test");
    Car* car = body->AddComponent<Car>();
    car->reduceDurability = 2;
    car->SetEnabled(false);  // parked: it splashes without driving off
    zone = makeZone(body);
    return car;
}
}  // namespace

TEST_F(PlayerCollisionTest, ForwardIntactUmbrellaTakesTheSplashAndWearsBrokenOneLetsItThrough) {
    CountBool(DEF::Event_UmbrellaDurabilityReducing);
    engine::GameObject* zone = nullptr;
    SplashingVehicle(zone, [this](engine::GameObject* body) { return Area("Spray", DEF::Spray, 0, body); });
    engine::Input::SetKey("S", true);
    // Sixty frames of 1/60 s make one second. At 2 points a second the umbrella goes from 5 to
    // about 3, and the tolerance of 0.05 allows for 0.025 s of wear, or one and a half frames.
    for (int i = 0; i < 60; ++i) Step();
    ASSERT_EQ(player->umbrellaState(), UmbrellaState::Forward);
    EXPECT_FALSE(collision->inSplashing);
    EXPECT_NEAR(umbrella->currentDurability, 5 - 2 * 1.0f, 0.05f);
    ASSERT_FALSE(payloads.empty());
    EXPECT_TRUE(payloads.back());

    umbrella->currentDurability = 0;
    // Emptied so that the last payload can only come from the frames after the umbrella broke.
    payloads.clear();
    Step();
    Step();
    EXPECT_TRUE(collision->inSplashing);
    ASSERT_FALSE(payloads.empty());
    EXPECT_FALSE(payloads.back());
}

TEST_F(PlayerCollisionTest, SeatedOnABenchTheSplashCarriesFalseAndDoesNotWet) {
    CountBool(DEF::Event_UmbrellaDurabilityReducing);
    engine::GameObject* zone = nullptr;
    SplashingVehicle(zone, [this](engine::GameObject* body) { return Area("Spray", DEF::Spray, 0, body); });
    // Sitting on a bench sets the same indoor flag as a building, so the state is what tells the
    // two apart. Here the umbrella is intact and held up, which keeps the figure dry.
    collision->inDoor = true;
    states->state = PlayerState::OnBench;
    Step();
    Step();
    EXPECT_FALSE(collision->inSplashing);
    ASSERT_FALSE(payloads.empty());
    EXPECT_FALSE(payloads.back());
}

TEST_F(PlayerCollisionTest, UmbrellaHorForSwitchesOnWithinOneUnitAndOffBeyondOnePointThree) {
    engine::GameObject* hydrant = engine::World::Get().CreateObject("Hydrant");
    hydrant->transform()->SetPosition({5, 0});
    player->mUmbrellaState = UmbrellaState::Right;
    engine::GameObject* tip = umbrella->topPosition.get();
    engine::Animator* animator = player->PlayerAnimator();
    // The tip's distance to the hydrant runs 1.2, 0.9, 1.2, 1.31. The two visits to 1.2 expect
    // different answers: the flag goes on within 1 and stays on until the distance passes 1.3, so
    // it does not flicker near one limit.
    const std::pair<float, bool> path[] = {{5 - 1.2f, false}, {5 - 0.9f, true}, {5 - 1.2f, true}, {5 - 1.31f, false}};
    for (const auto& [x, on] : path) {
        tip->transform()->SetPosition({x, 0.7f});
        // The answer is true at all four distances, since protection asks for the umbrella's
        // direction; only the animator flag depends on how near the tip is.
        EXPECT_TRUE(collision->HavingProtectFireHydrant(hydrant)) << x;
        EXPECT_EQ(animator->GetBool("UmbrellaHorFor"), on) << x;
    }
    // The hydrant stands at 5, so a tip at -1 lies on the other side of the figure although the
    // pose is still Right.
    tip->transform()->SetPosition({-1, 0.7f});
    EXPECT_FALSE(collision->HavingProtectFireHydrant(hydrant)) << "pointing away";
    player->mUmbrellaState = UmbrellaState::Up;
    EXPECT_FALSE(collision->HavingProtectFireHydrant(hydrant)) << "held up";
}

TEST_F(PlayerCollisionTest, LeavingASectionAreaRaisesVehicleGenerateOnce) {
    Count(DEF::Event_VehicleGenerate);
    engine::GameObject* marker = Area("AreaPart_Exit", "Untagged", 0);
    Step();
    Step();
    EXPECT_EQ(counted, 0);
    // Moving the marker away has the same effect as the figure walking out of it, and keeps the
    // figure where it is.
    marker->transform()->SetPosition({50, 0});
    Step();
    // The second frame outside the area shows that the event is not raised again.
    Step();
    EXPECT_EQ(counted, 1);
}

TEST_F(PlayerCollisionTest, BenchSheltersOnlyWithAWorkingUmbrella) {
    collision->inDoor = true;
    states->state = PlayerState::OnBench;
    EXPECT_TRUE(collision->GetHaveProtect());
    umbrella->currentDurability = 0;
    EXPECT_FALSE(collision->GetHaveProtect());
    // The umbrella is still broken here: a shop shelters by itself, while a bench needs the
    // umbrella to work.
    states->state = PlayerState::InShop;
    EXPECT_TRUE(collision->GetHaveProtect());
}

TEST_F(PlayerCollisionTest, TurningTheUmbrellaToTheHydrantStopsTheSoakingAtOnce) {
    engine::GameObject* hydrant = engine::World::Get().CreateObject("Hydrant");
    hydrant->transform()->SetPosition({1.5f, 0});
    hydrant->AddComponent<FireHydrant>();
    engine::GameObject* jet = engine::World::Get().CreateObject("Splashes_Left", hydrant);
    jet->AddComponent<FireHydrant_Water>();
    // The spray box lies over the figure at 0 while its hydrant stands to the right at 1.5, so
    // turning the umbrella to the right points it at the source.
    Area("Spray", "HorSpray", 0, jet);
    Step();
    Step();
    // An assertion, because the last check would mean nothing if the figure had never been wet.
    ASSERT_TRUE(collision->inSplashing_particle) << "held up, the spray wets";
    engine::Input::SetKey("E", true);
    Step();
    Step();
    ASSERT_EQ(player->umbrellaState(), UmbrellaState::Right);
    EXPECT_FALSE(collision->inSplashing_particle);
}

// A slow frame runs several physics steps, and each step reports the ice again: the hint that the
// umbrella is not wearing goes out once for the frame, not once a step.
TEST_F(PlayerCollisionTest, OnIceTheWearingHintGoesOutOnceInAFrameOfSeveralPhysicsSteps) {
    // The tag is read from the component, so the test follows whatever tag the component looks
    // for.
    engine::GameObject* ice = Area("Ice_Test", collision->iceTag, 0);
    ice->AddComponent<Ice>();
    // The first contact with the ice happens before the listener is added, so its events are not
    // counted.
    Step();
    CountBool(DEF::Event_UmbrellaDurabilityReducing);
    const float threeSteps = 3 * engine::Time::fixedDeltaTime();
    for (int frame = 1; frame <= 4; ++frame) {
        Step(threeSteps);
        // At most one hint for each frame so far: after frame 2 the count may be 2 at most, while
        // one hint a step could reach 6.
        EXPECT_LE(counted, frame) << "frame " << frame;
    }
    // Without this lower bound the loop above would also pass if no hint went out at all.
    EXPECT_GE(counted, 1);
}
