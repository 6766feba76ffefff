/*
 * Checks the street traffic: how a wait length picks the side, how a number from 0 to 1 picks the
 * kind, and how released vehicles are placed, layered, faded and removed. The first two tests call
 * the choosing methods with plain numbers. The others build a small street and either start the
 * generator through its event and step frames, or call CreateAVehicle directly, so that no wait is
 * involved. The generator learns the figure's section and shop state through two callbacks that
 * read the fixture's fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/hazards/CameraManager.h"
#include "game/hazards/Car.h"
#include "game/hazards/CarRender.h"
#include "game/hazards/Tire.h"
#include "game/hazards/VehicleManager.h"

namespace {

struct SpanCase {
    float span;
    VehicleDirection direction;
};

// The cases fit the whole part of the wait deciding, odd for Right and even for Left: 4.7 counts
// as 4 and 5.9 as 5. Rounding to the nearest number would turn both round.
TEST(HazardTrafficTest, WaitLengthPicksTheSide) {
    for (SpanCase c : std::vector<SpanCase>{{5, VehicleDirection::Right},
                                            {4.7f, VehicleDirection::Left},
                                            {5.9f, VehicleDirection::Right},
                                            {6, VehicleDirection::Left},
                                            {0.5f, VehicleDirection::Left}})
        EXPECT_EQ(VehicleManager::DirectionForSpan(c.span), c.direction) << c.span;
}

struct KindCase {
    float r;
    VehicleType type;
};

// The shares add up to running limits of 0.2, 0.5 and 0.8, and the first limit not below r wins:
// 0.2 is still a bicycle, 0.45 a motorcycle, 0.7 a car. The shares stop short of 1, so 0.9 and 1
// match no limit and fall back to the motorcycle.
TEST(HazardTrafficTest, KindFollowsTheRunningShares) {
    engine::World::Reset();
    VehicleManager manager;
    manager.curPartData = {{VehicleType::Bicycle, 0.2f}, {VehicleType::Motorcycle, 0.3f}, {VehicleType::Car, 0.3f}};
    for (KindCase c : std::vector<KindCase>{{0, VehicleType::Bicycle},
                                            {0.2f, VehicleType::Bicycle},
                                            {0.45f, VehicleType::Motorcycle},
                                            {0.7f, VehicleType::Car},
                                            {0.9f, VehicleType::Motorcycle},
                                            {1, VehicleType::Motorcycle}})
        EXPECT_EQ(manager.ChooseType(c.r), c.type) << c.r;
}

// A street with its camera, the two markers, the signs and a generator with one bicycle template whose
// drawing is 1 x 1 and whose front wheel has a trigger; the figure stands in section 1 outside any shop.
class TrafficStreet : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // Fixes the aspect ratio at 16:9. With an orthographic size of 5 the view reaches 5 x 16 /
        // 9 = 8.9 to either side, so the markers at 10 are just out of sight.
        engine::Screen::SetCurrent(1920, 1080, false);
        engine::World& world = engine::World::Get();
        engine::GameObject* view = world.CreateObject("Main Camera");
        view->tag = "MainCamera";
        view->AddComponent<engine::Camera>()->orthographicSize = 5;
        cameras = view->AddComponent<CameraManager>();
        cameras->leftCreatePosition = world.CreateObject("LeftCreatePosition", view);
        cameras->rightCreatePosition = world.CreateObject("RightCreatePosition", view);
        cameras->leftCreatePosition->transform()->SetPosition({-10, 0});
        cameras->rightCreatePosition->transform()->SetPosition({10, 0});
        signLeft = world.CreateObject("SignLeft", view);
        signRight = world.CreateObject("SignRight", view);
        signLeft->SetActive(false);
        signRight->SetActive(false);

        engine::GameObject* templates = world.CreateObject("Templates");
        // The parent is switched off and not the bicycle, whose own active flag stays on.
        templates->SetActive(false);
        engine::GameObject* bicycle = world.CreateObject("Bicycle", templates);
        bicycle->AddComponent<Car>()->movingSpeed = 3;
        engine::GameObject* drawn = world.CreateObject("Render", bicycle);
        drawn->AddComponent<engine::SpriteRenderer>()->size = {1, 1};
        drawn->AddComponent<CarRender>();
        engine::GameObject* wheel = world.CreateObject("Tire", bicycle);
        wheel->AddComponent<Tire>();
        // The trigger box is what meets the road puddle; at 0.5 wide it reaches 0.25 to either
        // side of the wheel.
        auto* box = wheel->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.5f, 0.5f};

        engine::GameObject* lane = world.CreateObject("VehicleManager");
        lane->transform()->SetPosition({0, -2});
        vehicles = lane->AddComponent<VehicleManager>();
        vehicles->vehicleDic[VehicleType::Bicycle] = {bicycle->GetComponent<Car>()};
        // Both kinds share the one template, so choosing either gives the same bicycle.
        vehicles->vehicleDic[VehicleType::Motorcycle] = {bicycle->GetComponent<Car>()};
        vehicles->signLeft = signLeft;
        vehicles->signRight = signRight;
        // Both callbacks capture the fixture and read its fields when called, so a test can change
        // part or inShop midway without installing them again.
        vehicles->figureAreaPart = [this] { return part; };
        vehicles->figureInShop = [this] { return inShop; };
        engine::FrameLoop::ResetClock();
    }
    void TearDown() override { engine::World::Reset(); }

    void Step(float dt = 1.0f / 60.0f) { engine::FrameLoop::Step(dt); }
    // Steps whole frames until the summed time reaches `seconds`; rounding in the sum can add one
    // frame.
    void StepFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Step();
    }
    // Starts the generator through its event. The shares are set again afterwards, along with the
    // frequency, so whatever the event leaves in them, the test goes on with bicycles alone and
    // 4.5.
    void StartTraffic() {
        vehicles->curPartData = {{VehicleType::Bicycle, 1}};
        EventCenter::Instance().EventTrigger(DEF::Event_VehicleGenerate);
        vehicles->curPartData = {{VehicleType::Bicycle, 1}};
        vehicles->curGenerateFrequency = 4.5f;
    }

    CameraManager* cameras = nullptr;
    VehicleManager* vehicles = nullptr;
    engine::GameObject* signLeft = nullptr;
    engine::GameObject* signRight = nullptr;
    AreaPart part = AreaPart::Part1;
    bool inShop = false;
};

// Direction names where a vehicle is heading: one going Right starts on the left, 5 beyond the
// marker at -10, and lights the left sign. One frame after the start is enough for the first
// release.
TEST_F(TrafficStreet, TheFirstVehicleComesAtOnceFromTheLeftUnderTheLeftSign) {
    StartTraffic();
    Step();
    ASSERT_EQ(vehicles->curVehicles.size(), 1u);
    Car* first = vehicles->curVehicles.front().get();
    EXPECT_EQ(first->direction(), VehicleDirection::Right);
    EXPECT_FLOAT_EQ(first->transform()->position().x, -15);
    EXPECT_FLOAT_EQ(first->transform()->position().y, -2) << "on the generator's lane";
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, -1) << "drawn mirrored";
    EXPECT_TRUE(signLeft->activeSelf());
    EXPECT_FALSE(signRight->activeSelf());
    // 3 units a second from 15 left of the camera: the 1-unit drawing reaches the 16:9 view's edge
    // (8.9 left) in about two seconds, and the sign goes.
    StepFor(1.5f);
    // After 1.5 s the bicycle is at -10.5 and its front at -10, still short of the view's edge at
    // -8.9.
    EXPECT_TRUE(signLeft->activeSelf()) << "still out of view";
    StepFor(1);
    // After 2.5 s it is at -7.5 and its drawing spans -8 to -7, inside the view.
    EXPECT_FALSE(signLeft->activeSelf());
}

// In section 1 the same start releases a vehicle in the first frame; here 30 seconds must pass
// without one.
TEST_F(TrafficStreet, NoVehicleInSectionZeroHoweverLongTheWait) {
    part = AreaPart::Part0;
    StartTraffic();
    StepFor(30);
    EXPECT_TRUE(vehicles->curVehicles.empty());
    EXPECT_FALSE(signLeft->activeSelf());
}

TEST_F(TrafficStreet, ArrivingHomeStopsTheTraffic) {
    StartTraffic();
    Step();
    EventCenter::Instance().EventTrigger(DEF::Event_ArriveHome);
    StepFor(20);
    // An upper bound, because the vehicle released before the event may have driven off within the
    // 20 seconds.
    EXPECT_LE(vehicles->curVehicles.size(), 1u) << "only the one released before";
}

// The offset grows by 0.1 with each release up to 0.5 and then starts again at 0, a cycle of six.
// Seven releases cover the cycle and its first repeat.
TEST_F(TrafficStreet, ConsecutiveVehiclesStepTheirDepthAndWrapAfterTheFull) {
    std::vector<float> depths;
    for (int i = 0; i < 7; ++i) {
        vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Left);
        depths.push_back(vehicles->layerOffset);
    }
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0, 0.1f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(depths[i], expected[i], 1e-5) << i;
}

// The renderer sorts by order before depth: with the same orders in every vehicle, the wheels and rider
// of the one behind drew over the body of the one in front wherever two overlapped.
TEST_F(TrafficStreet, EachVehicleDrawsWholeInFrontOfTheNextOneBackAndStaysBetweenRoadAndPavement) {
    Car* bicycle = vehicles->vehicleDic[VehicleType::Bicycle].front().get();
    engine::GameObject* water = engine::World::Get().CreateObject("Spray", bicycle->gameObject());
    auto* waterPicture = water->AddComponent<engine::SpriteRenderer>();
    // The orders 1, 2 and 3 are put on the template before the first release, so that its copies
    // start out with three layers.
    waterPicture->sortingOrder = 1;
    bicycle->transform()->Find("Render")->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder = 2;
    bicycle->transform()->Find("Tire")->gameObject()->AddComponent<engine::SpriteRenderer>()->sortingOrder = 3;
    struct Drawn {
        float depth;
        int lowest, highest;
    };
    std::vector<Drawn> drawn;
    for (int i = 0; i < 7; ++i) {
        vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Left);
        Car* car = vehicles->curVehicles.back().get();
        // The starting values lie far outside the expected 1 to 18, so the first sprite replaces
        // both.
        Drawn d{car->transform()->localZ(), 1000, -1000};
        for (auto& s : car->sprites) {
            d.lowest = std::min(d.lowest, s->sortingOrder);
            d.highest = std::max(d.highest, s->sortingOrder);
        }
        drawn.push_back(d);
    }
    for (size_t i = 0; i + 1 < drawn.size(); ++i) {
        // The smaller depth is the nearer one. The pair is sorted by depth and not by release,
        // because the offset falls from 0.5 back to 0 within the run.
        const Drawn& nearer = drawn[i].depth < drawn[i + 1].depth ? drawn[i] : drawn[i + 1];
        const Drawn& farther = drawn[i].depth < drawn[i + 1].depth ? drawn[i + 1] : drawn[i];
        EXPECT_GT(nearer.lowest, farther.highest) << "vehicles " << i << " and " << i + 1;
    }
    // Six depths with three orders each need 18 different orders, which just fill the range from 1
    // to 18.
    for (const Drawn& d : drawn) {
        EXPECT_GE(d.lowest, 1) << "over the road";
        EXPECT_LE(d.highest, 18) << "under the front pavement";
    }
    // A release must renumber the copy alone; writing to the template would shift the orders of
    // later vehicles.
    EXPECT_EQ(waterPicture->sortingOrder, 1) << "the template keeps its own orders";
}

// Covers two ways to the same alpha: a vehicle already on the street is faded by the door event,
// while one released later takes its alpha from the shop callback. The exit event has to restore
// both.
TEST_F(TrafficStreet, VehiclesTurnSeeThroughWhileTheFigureIsInAShopAndBackOnLeaving) {
    vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Left);
    Car* outside = vehicles->curVehicles.back().get();
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_EnterDoorFinish, std::any());
    inShop = true;
    vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Right);
    Car* released = vehicles->curVehicles.back().get();
    EXPECT_FLOAT_EQ(outside->sprites.front()->color.a, 0.7f);
    EXPECT_FLOAT_EQ(released->sprites.front()->color.a, 0.7f) << "released while the figure is in the shop";
    inShop = false;
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_ExitDoorStart, std::any());
    EXPECT_FLOAT_EQ(outside->sprites.front()->color.a, 1);
    EXPECT_FLOAT_EQ(released->sprites.front()->color.a, 1);
}

// A vehicle starts at 15 and drives to -15 at 3 units a second. After 9 s it is at -12, past the
// marker at -10 but still listed; after 11 s it would have driven 33 units.
TEST_F(TrafficStreet, AVehiclePastTheFarMarkerIsGoneFromTheList) {
    vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Left);
    StepFor(9);
    EXPECT_EQ(vehicles->curVehicles.size(), 1u) << "30 units to drive, 27 driven";
    StepFor(2);
    EXPECT_TRUE(vehicles->curVehicles.empty());
}

TEST_F(TrafficStreet, AWheelInARoadPuddleShowsThePuddlesSplashUntilItRollsOut) {
    engine::World& world = engine::World::Get();
    engine::GameObject* puddle = world.CreateObject("RoadPuddle");
    puddle->tag = DEF::Water;
    puddle->transform()->SetPosition({12, -2});
    auto* box = puddle->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, 0.5f};
    engine::GameObject* splash = world.CreateObject("Trigger", puddle);
    splash->SetActive(false);
    vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Left);
    bool shown = false;
    // In 90 frames the wheel rolls from 15 to 10.5. Its box overlaps the puddle, which spans 11.5
    // to 12.5, while its centre is between 12.75 and 11.25, so the splash is on only in the middle
    // of the run and has to be noted frame by frame.
    for (int i = 0; i < 90; ++i) {
        Step();
        shown = shown || splash->activeSelf();
    }
    EXPECT_TRUE(shown) << "the wheel passed 15 -> 10.5 through the puddle at 12";
    EXPECT_FALSE(splash->activeSelf()) << "and rolled out again";
}

}  // namespace
