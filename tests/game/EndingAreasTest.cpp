// The finale's areas, met by the figure, step the level's ending.
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/flow/CollectWaterManager.h"
#include "game/hazards/Car.h"
#include "game/player/PlayerCollision.h"
#include "game/story/EndingManager.h"
#include "tests/game/PlayerTestScene.h"

namespace {

// Adds an ending manager to the player scene, with an inactive truck for it to use, and lets the
// figure meet areas placed at its own position.
class EndingAreasTest : public PlayerTestScene {
protected:
    void AddManagers(engine::GameObject*) override {
        holder = engine::World::Get().CreateObject("EndingManager");
        engine::GameObject* truck = engine::World::Get().CreateObject("Truck");
        truck->SetActive(false);
        ending = holder->AddComponent<EndingManager>();
        ending->truck = truck;
    }

    engine::GameObject* holder = nullptr;
    EndingManager* ending = nullptr;
};

TEST_F(EndingAreasTest, TouchingFinishTwiceStartsTheEndingOnceAndFinalFinishesIt) {
    Step();
    engine::GameObject* finish = Area("Finish", DEF::Finish, 0);
    Step();
    Step();
    ASSERT_TRUE(ending->triggered());
    EXPECT_TRUE(meter->cancel) << "the wetness meter stops";
    // Moving the area away and back gives a second, separate touch; the steps in between let the
    // scene notice the parting and then the new contact.
    finish->transform()->SetPosition({50, 0.5f});
    Step();
    Step();
    finish->transform()->SetPosition({0, 0.5f});
    Step();
    Step();
    // The truck that the ending brings in becomes a child of the manager's object, so a second
    // start would show as a second child.
    EXPECT_EQ(holder->transform()->childCount(), 1) << "one truck only";
    EXPECT_FALSE(ending->finalTriggered());
    Area("Final", DEF::Final, 0);
    Step();
    Step();
    EXPECT_TRUE(ending->finalTriggered());
}

TEST_F(EndingAreasTest, TheEndingTrucksSplashStartsTheEndingAnimation) {
    Step();
    engine::GameObject* truck = engine::World::Get().CreateObject("Truck_Ending");
    truck->AddComponent<Car>()->SetEnabled(false);  // parked: it splashes without driving off
    // The area hangs on an object that carries a Car, so the splash is met as that truck's.
    Area("Spray", DEF::Spray, 0, truck);
    Step();
    Step();
    EXPECT_TRUE(ending->animTriggered);
    EXPECT_TRUE(collision->inDoor) << "the animation's sequence shelters the figure";
}

}  // namespace
