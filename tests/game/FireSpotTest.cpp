/*
 * Puts a burning stove out and lights it again by pressing the interactive button, checking that
 * the flame, the "out" picture and the closed flag change together. Each change also reaches the
 * static warming callback, which the fixture replaces with a recorder, so the order of requests
 * can be compared as a list.
 */
#include <vector>

#include "engine/scene/World.h"
#include "game/input/InputManager.h"
#include "game/world/Fire.h"
#include "tests/game/FlowTestScene.h"

namespace {

// A stove with its flame lit and its "out" picture hidden, and a record of what it asks of the meter.
class FireSpotTest : public FlowTestScene {
protected:
    void SetUp() override {
        Fire::warming = [this](bool isOn) { warmings.push_back(isOn); };
    }
    void TearDown() override {
        // The callback is static and captures this fixture, so it must be dropped before the
        // fixture is destroyed.
        Fire::warming = nullptr;
        FlowTestScene::TearDown();
    }
    Fire* AddStove() {
        engine::World& w = engine::World::Get();
        engine::GameObject* stove = w.CreateObject("Fire");
        // Kept inactive until the flame and mask are assigned; showing the stove then sends the
        // first warming request.
        stove->SetActive(false);
        auto* fire = stove->AddComponent<Fire>();
        fire->fire = w.CreateObject("Flame", stove);
        fire->mask = w.CreateObject("Mask", stove);
        fire->mask->SetActive(false);
        stove->SetActive(true);
        return fire;
    }
    void PressAt(Fire* fire) {
        // Marks the figure as being in range directly, without any collision, then lets one frame
        // handle the click.
        fire->inCollider = true;
        input->OnMobileInteractiveButtonClick();
        Step();
    }
    std::vector<bool> warmings;
};

TEST_F(FireSpotTest, PuttingTheFireOutStopsTheWarmingAndRelightingStartsItAgain) {
    Load("Level3");
    AddManagers();
    AddFigure();
    Fire* fire = AddStove();
    EXPECT_EQ(warmings, std::vector<bool>{true}) << "a burning stove warms from the moment it shows";

    PressAt(fire);
    EXPECT_FALSE(fire->fire->activeSelf());
    EXPECT_TRUE(fire->mask->activeSelf());
    EXPECT_TRUE(fire->_close);
    PressAt(fire);
    EXPECT_TRUE(fire->fire->activeSelf());
    EXPECT_FALSE(fire->mask->activeSelf());
    EXPECT_FALSE(fire->_close);
    EXPECT_EQ(warmings, (std::vector<bool>{true, false, true}));
}

}  // namespace
