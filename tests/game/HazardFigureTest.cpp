// The hazards stand below the figure: what they know of it, the figure handed them when it was made.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/hazards/CameraManager.h"
#include "game/hazards/Car.h"
#include "game/hazards/FireHydrant.h"
#include "game/hazards/FireHydrantManager.h"
#include "game/hazards/VehicleManager.h"
#include "game/player/PlayerStateManager.h"
#include "tests/game/PlayerTestScene.h"

namespace {

// Sets up traffic beside a real figure. The fixture fills in none of the generator's figure
// callbacks itself; the tests change the figure's state or position and check that the hazards
// notice.
class HazardFigureTest : public PlayerTestScene {
protected:
    void AddManagers(engine::GameObject* managers) override {
        engine::World& world = engine::World::Get();
        auto* cameras = managers->AddComponent<CameraManager>();
        cameras->leftCreatePosition = world.CreateObject("LeftCreatePosition");
        cameras->rightCreatePosition = world.CreateObject("RightCreatePosition");
        cameras->leftCreatePosition->transform()->SetPosition({-10, 0});
        cameras->rightCreatePosition->transform()->SetPosition({10, 0});
        engine::GameObject* bicycle = world.CreateObject("Bicycle");
        // Off before it gets its Car, so the template is not a vehicle on the street itself.
        bicycle->SetActive(false);
        bicycle->AddComponent<Car>();
        world.CreateObject("Render", bicycle)->AddComponent<engine::SpriteRenderer>();
        vehicles = managers->AddComponent<VehicleManager>();
        vehicles->vehicleDic[VehicleType::Bicycle] = {bicycle->GetComponent<Car>()};
    }

    // Releases one bicycle and gives the alpha of its first sprite. On failure it returns -1,
    // which matches neither expected alpha, instead of calling front() on an empty list.
    float ReleasedAlpha() {
        const size_t before = vehicles->curVehicles.size();
        vehicles->CreateAVehicle(VehicleType::Bicycle, VehicleDirection::Left);
        if (vehicles->curVehicles.size() != before + 1 || vehicles->curVehicles.back()->sprites.empty()) {
            ADD_FAILURE() << "no vehicle with a drawing was released";
            return -1;
        }
        return vehicles->curVehicles.back()->sprites.front()->color.a;
    }

    VehicleManager* vehicles = nullptr;
};

// No frame runs between setting the state and the release, so the release itself has to read the
// state.
TEST_F(HazardFigureTest, AVehicleReleasedWhileTheFigureIsInAShopComesTranslucent) {
    EXPECT_FLOAT_EQ(ReleasedAlpha(), 1);
    states->state = PlayerState::InShop;
    EXPECT_FLOAT_EQ(ReleasedAlpha(), 0.7f);
}

struct SectionCase {
    float figureX;
    AreaPart part;
    bool traffic;
};

// The section is the number of markers passed: 15 is past one (Part1), 5 past none (Part0, without
// traffic) and 35 past three (Part3). With Part0 in the middle, the traffic has to stop and then
// start again. The event alone must update both fields, as no frame is stepped.
TEST_F(HazardFigureTest, TheTrafficFollowsTheSectionTheFigureStandsInWhenTold) {
    // The test level's section markers stand at 10, 20, 30 and 40.
    for (SectionCase c : std::vector<SectionCase>{
             {15, AreaPart::Part1, true}, {5, AreaPart::Part0, false}, {35, AreaPart::Part3, true}}) {
        figure->transform()->SetPosition({c.figureX, 0});
        EventCenter::Instance().EventTrigger(DEF::Event_VehicleGenerate);
        EXPECT_EQ(vehicles->curPart, c.part) << c.figureX;
        EXPECT_EQ(vehicles->canCreate, c.traffic) << c.figureX;
    }
}

TEST_F(HazardFigureTest, TheHydrantShowsItsShelterExactlyWhileTheFigureStandsBehindIt) {
    engine::World& world = engine::World::Get();
    engine::GameObject* body = world.CreateObject("FireHydrant");
    body->transform()->SetPosition({1, 0});
    // The edges are placed in world coordinates: they stand at -0.5 and 0.5 although their parent
    // is at 1.
    world.CreateObject("LeftEdge", body)->transform()->SetPosition({-0.5f, 0});
    world.CreateObject("RightEdge", body)->transform()->SetPosition({0.5f, 0});
    engine::GameObject* shelter = world.CreateObject("Image_FireHydrantProtected", body);
    shelter->SetActive(false);
    auto* hydrant = body->AddComponent<FireHydrant>();
    FireHydrantManager::Instance()->curFireHydrant = hydrant;
    Step();
    EXPECT_TRUE(shelter->activeSelf()) << "the figure at 0 is between the edges";
    // 3 lies beyond the right edge at 0.5, so the next frame has to hide the shelter.
    figure->transform()->SetPosition({3, 0});
    Step();
    EXPECT_FALSE(shelter->activeSelf());
}

}  // namespace
