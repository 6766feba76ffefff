/*
 * Checks the main HUD panel, built from its real prefab on top of an otherwise empty level scene.
 * Values reach the panel along several paths, and the tests take them one by one: direct calls,
 * bus events, the meter read at the end of a frame, and the panel manager that passes on requests
 * from the input, the icons and the figure. Results are read back from the panel's images, buttons
 * and texts by key. Tests that go through the panel manager call InitOnSceneLoad after the HUD
 * exists, so that it can find the panel.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/CollectWaterManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/ui/Panel_Main.h"
#include "game/ui/SettingManager.h"
#include "game/ui/UIManager.h"
#include "game/world/InteractiveIcon.h"
#include "game/world/MoneyManager.h"
#include "tests/game/FlowTestScene.h"

namespace {

class HudPanelMainTest : public FlowTestScene {
protected:
    // Makes a level with its HUD and runs one frame for the start-up. The device kind and the
    // level number are set before the prefab is made, so the panel finds them in place when it
    // starts.
    void Build(int level, bool touch = false) {
        Load("Level" + std::to_string(level));
        PlatformManager::SetTouchDevice(touch);
        managers = AddManagers();
        ArchivesManager::Instance()->SetData(DEF::Level, level);
        engine::GameObject* object = engine::World::Get().InstantiatePrefab("Prefab/UI/Panel/Panel_Main");
        hud = object->GetComponent<Panel_Main>();
        Step();
    }
    float Fill(const std::string& key) { return hud->GetImage(key)->fillAmount; }
    float Scale(const std::string& key) { return hud->GetImage(key)->transform()->localScale().x; }
    // Looks for an image under the key first and then for a button, so the key must name one of
    // the two. It reads the object's own flag; a switched-off parent does not count.
    bool Shown(const std::string& key) {
        if (auto* image = hud->GetImage(key)) return image->gameObject()->activeSelf();
        return hud->GetButton(key)->gameObject()->activeSelf();
    }
    // Tells whether the image itself is drawn, which can be false while its object, and so its
    // children, stay active.
    bool Enabled(const std::string& key) { return hud->GetImage(key)->enabled(); }
    engine::Vec2 Anchored(const std::string& key) {
        engine::GameObject* o =
            hud->GetImage(key) ? hud->GetImage(key)->gameObject() : hud->GetButton(key)->gameObject();
        return o->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
    }

    engine::GameObject* managers = nullptr;
    Panel_Main* hud = nullptr;
};

// Does not use Build, because the money manager has to be in the scene before the HUD starts and
// hands it the text.
TEST_F(HudPanelMainTest, TheMoneyShowsItsAuthoredAmountUntilItFirstChanges) {
    Load("Level1");
    managers = AddManagers();
    auto* money = managers->AddComponent<MoneyManager>();
    hud = engine::World::Get().InstantiatePrefab("Prefab/UI/Panel/Panel_Main")->GetComponent<Panel_Main>();
    Step();
    ASSERT_EQ(money->moneyText.get(), hud->GetText("Money")) << "the HUD hands the money its read-out";
    EXPECT_EQ(hud->GetText("Money")->text, std::to_string(money->totalMoney)) << "authored to match the default";
    EXPECT_TRUE(hud->GetImage("Money")->gameObject()->activeInHierarchy());
    // The starting amount is 100: 36 leaves 64, and the price of 65 that follows is more than is
    // left, so nothing is taken.
    money->Buy(36);
    EXPECT_EQ(hud->GetText("Money")->text, "64");
    money->Buy(65);
    EXPECT_EQ(hud->GetText("Money")->text, "64");
}

TEST_F(HudPanelMainTest, WetnessFillsAndFreezingOnlyWhereTheColdRulesRun) {
    Build(1);
    auto* water = managers->AddComponent<CollectWaterManager>();
    // A marker value different from the 0.5 that the call would write, so an unwanted write shows
    // up.
    hud->GetImage("Freezing")->fillAmount = 0.25f;
    // Amount and limit come in pairs: 0.3 of 1.2 litres is a quarter, 1.5 of 3 units of cold is a
    // half.
    hud->OnGettingWet(0.3f, 1.2f, 1.5f, 3);
    EXPECT_FLOAT_EQ(Fill("Ponding"), 0.25f);
    EXPECT_FLOAT_EQ(Fill("Freezing"), 0.25f) << "no freezing in level 1";
    EXPECT_FLOAT_EQ(Scale("ScreenFreezing"), 2.5f - 1.3f * 0.5f) << "the frost overlay scales anyway";
    water->haveFreezing = true;
    hud->OnGettingWet(0.3f, 1.2f, 1.5f, 3);
    EXPECT_FLOAT_EQ(Fill("Freezing"), 0.5f);
}

// Makes no direct call to the panel: the test changes the meter's fields, steps one frame and
// expects the gauges to have followed. The meter is added before the HUD is made.
TEST_F(HudPanelMainTest, TheGaugesShowTheScenesMeterAtTheEndOfEachFrame) {
    Load("Level3");
    managers = AddManagers();
    ArchivesManager::Instance()->SetData(DEF::Level, 3);
    auto* meter = managers->AddComponent<CollectWaterManager>();
    hud = engine::World::Get().InstantiatePrefab("Prefab/UI/Panel/Panel_Main")->GetComponent<Panel_Main>();
    Step();
    meter->curWater = 0.6f;
    meter->collectWaterAbility = 1.2f;
    meter->curFreezingValue = 1.5f;
    // Freeze level 2 shows the slowed-down mark with its inner part at 0.62.
    meter->curFreezeLevel = 2;
    Step();
    EXPECT_FLOAT_EQ(Fill("Ponding"), 0.5f);
    EXPECT_FLOAT_EQ(Fill("Freezing"), 0.5f);
    EXPECT_FLOAT_EQ(Scale("ScreenFreezing"), 2.5f - 1.3f * 0.5f);
    EXPECT_TRUE(Shown("Speed"));
    EXPECT_FLOAT_EQ(Scale("SpeedDown"), 0.62f);

    meter->curBreakFreezingLevel = 0;
    Step();
    EXPECT_TRUE(Shown("FreezingBreak0"));
    meter->curBreakFreezingLevel = 1;
    Step();
    EXPECT_TRUE(Shown("FreezingBreak1"));
    meter->ResetFreezingState();  // the press that reaches the last crack frees the figure at once
    Step();
    EXPECT_FALSE(Shown("FreezingBreak0"));
    EXPECT_FALSE(Shown("FreezingBreak1"));

    // The icon stands for armour that is held but not yet in use, so it goes as soon as the state
    // turns to Using.
    meter->armorState = ArmorState::Get;
    Step();
    EXPECT_TRUE(Shown("UsingIcon"));
    meter->armorState = ArmorState::Using;
    Step();
    EXPECT_FALSE(Shown("UsingIcon"));
    EXPECT_FLOAT_EQ(Fill("Ponding"), 0) << "the armour empties the gauge while it lasts";
}

TEST_F(HudPanelMainTest, FrostOverlayScaleByFreezingRatio) {
    Build(3);
    struct Row {
        float ratio;
        float scale;
    };
    for (Row row : {Row{-0.5f, 2.5f}, Row{0, 2.5f}, Row{0.5f, 1.85f}, Row{1, 1.2f}, Row{4, 1.2f}}) {
        hud->ScreenFreezing(row.ratio);
        EXPECT_FLOAT_EQ(Scale("ScreenFreezing"), row.scale) << row.ratio;
        EXPECT_EQ(hud->GetImage("ScreenFreezing")->enabled(), row.scale < 2.5f) << "drawn only with frost to show";
    }
}

// Level 2 comes before level 1, so the last check proves that the inner mark can shrink again
// after being hidden.
TEST_F(HudPanelMainTest, SlowedDownMarkByFreezeLevel) {
    Build(3);
    hud->OnSpeedDown(2);
    EXPECT_TRUE(Shown("Speed"));
    EXPECT_FLOAT_EQ(Scale("SpeedDown"), 0.62f);
    hud->OnSpeedDown(0);
    EXPECT_FALSE(Shown("Speed"));
    EXPECT_FLOAT_EQ(Scale("SpeedDown"), 0.62f) << "hiding keeps the inner mark's scale";
    hud->OnSpeedDown(1);
    EXPECT_FLOAT_EQ(Scale("SpeedDown"), 0.4f);
}

TEST_F(HudPanelMainTest, IceCracksShowInTurnAndGoWhenBroken) {
    Build(3);
    hud->BreakFreezing(0);
    hud->BreakFreezing(1);
    EXPECT_TRUE(Shown("FreezingBreak0"));
    EXPECT_TRUE(Shown("FreezingBreak1"));
    // 2 is one past the last crack, which means the ice is broken and hides both pictures.
    hud->BreakFreezing(2);
    EXPECT_FALSE(Shown("FreezingBreak0"));
    EXPECT_FALSE(Shown("FreezingBreak1"));
}

TEST_F(HudPanelMainTest, DurabilityGaugeFollowsTheUmbrellaEvents) {
    Build(1);
    EventCenter::Instance().EventTrigger<float>(DEF::Event_RefreshUmbrellaDurability, 0.4f);
    EXPECT_FLOAT_EQ(Fill("UmbrellaDurability"), 0.4f);
    EventCenter::Instance().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, true);
    EXPECT_TRUE(Shown("UmbrellaDurabilityLight"));
    EventCenter::Instance().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, false);
    EXPECT_FALSE(Shown("UmbrellaDurabilityLight"));
    engine::World::Get().Destroy(hud->gameObject());
    // The frame lets the destruction finish. The event after it has no expectation: the test
    // passes if the trigger does not reach the destroyed panel.
    Step();
    EventCenter::Instance().EventTrigger<float>(DEF::Event_RefreshUmbrellaDurability, 0.1f);  // no listener left
}

// std::to_string would give "1.500000" and "3.000000"; the read-out must say 1.5 and 3.
TEST_F(HudPanelMainTest, LevelUpReadOutWritesFloatsWithoutTrailingZeros) {
    Build(1);
    hud->CollectLevelUp(2, 1.5f, 3);
    EXPECT_EQ(hud->GetText("VolumeNumber")->text, "Lv.2 1.5L");
    EXPECT_EQ(hud->GetText("NeedVolumeNumber")->text, "Next Lv Need3L");
}

TEST_F(HudPanelMainTest, HidingAndShowingFollowsControl) {
    Build(1);
    hud->Fade(true);
    EXPECT_FALSE(Shown("TotalWater"));
    EXPECT_FALSE(Shown("Umbrella"));
    hud->Fade(false);
    EXPECT_TRUE(Shown("TotalWater"));
    EXPECT_TRUE(Shown("Umbrella"));
}

// Fading normally hides the wetness gauge, but on a bench in level 3 it stays. The object remains
// active while its own image is off, so the gauge's parts still show without the card behind them,
// at a position of their own. The interact button moves up as well.
TEST_F(HudPanelMainTest, OnABenchInLevelThreeTheWetnessStaysWithoutItsBackground) {
    Build(3, true);
    managers->AddComponent<CollectWaterManager>();
    managers->AddComponent<PlayerStateManager>()->SetState(PlayerState::OnBench);
    hud->Fade(true);
    EXPECT_TRUE(Shown("TotalWater"));
    EXPECT_FALSE(Enabled("TotalWater"));
    EXPECT_EQ(Anchored("TotalWater"), hud->_totalWaterMobileWithoutBgPos);
    EXPECT_TRUE(Shown("Rotate"));
    EXPECT_EQ(Anchored("Interactive"), hud->_interactiveButtonUpPos);
}

// Standing up from the bench brings the gauge's background back, on a desktop as on a phone.
TEST_F(HudPanelMainTest, StandingUpFromTheBenchGivesTheWetnessItsBackgroundAgain) {
    // Build loads the scene again on each pass, so the managers and the HUD of the first device do
    // not carry over.
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "desktop");
        Build(3, touch);
        managers->AddComponent<CollectWaterManager>();
        auto* seat = managers->AddComponent<PlayerStateManager>();
        seat->SetState(PlayerState::OnBench);
        hud->Fade(true);
        // Has to hold first: without it the checks below would also pass on a HUD that never lost
        // its background.
        ASSERT_FALSE(Enabled("TotalWater"));
        // The state changes before the HUD is shown again, the order in which Fade can see that
        // the figure has left the bench.
        seat->SetState(PlayerState::Normal);
        hud->Fade(false);
        EXPECT_TRUE(Shown("TotalWater"));
        EXPECT_TRUE(Enabled("TotalWater"));
    }
}

TEST_F(HudPanelMainTest, TouchDevicesShowTheirOwnControls) {
    Build(1, true);
    // Umbrella() and Speed() return the key for the current device, so code that uses them reaches
    // the right control without asking for the platform.
    EXPECT_EQ(hud->Umbrella(), "UmbrellaJoystick");
    EXPECT_EQ(hud->Speed(), "SpeedMobile");
    EXPECT_TRUE(Shown("UmbrellaJoystick"));
    EXPECT_FALSE(Shown("Umbrella"));
    EXPECT_TRUE(Shown("Setting"));
    EXPECT_EQ(Anchored("TotalWater"), hud->_totalWaterMobilePos);
}

// The button belongs to the icon that asked for it last. A hide request from another icon is
// ignored, so an icon going out of reach cannot take away the prompt of the one that replaced it.
// Null hides the button whoever owns it.
TEST_F(HudPanelMainTest, InteractButtonIgnoresHideRequestsFromOtherIcons) {
    Build(1, true);
    engine::GameObject* a = engine::World::Get().CreateObject("IconA");
    engine::GameObject* b = engine::World::Get().CreateObject("IconB");
    auto* iconA = a->AddComponent<InteractiveIcon>();
    auto* iconB = b->AddComponent<InteractiveIcon>();
    hud->ShowInteractiveButton(iconA, InteractiveType::Door);
    EXPECT_TRUE(Shown("Door"));
    hud->HideInteractiveButton(iconB);
    EXPECT_TRUE(Shown("Interactive"));
    hud->ShowInteractiveButton(iconB, InteractiveType::Talk);
    EXPECT_FALSE(Shown("Door"));
    EXPECT_TRUE(Shown("Talk"));
    hud->HideInteractiveButton(nullptr);
    EXPECT_FALSE(Shown("Interactive"));
}

// The input, the figure and the spots sit below the HUD and reach it through the panel manager,
// which knows the scene's HUD once the level starts.
TEST_F(HudPanelMainTest, AStateThatTakesControlFadesTheHudAndNormalShowsItAgain) {
    Build(1);
    managers->AddComponent<SettingManager>();
    managers->AddComponent<PlayerStateManager>();
    UIManager::Instance()->InitOnSceneLoad();
    // The state travels inside a std::any, and the trigger names that type explicitly. No frame
    // follows, so control and HUD have to change within the trigger itself.
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(PlayerState::Event));
    EXPECT_FALSE(input->controlEnabled);
    EXPECT_FALSE(Shown("TotalWater"));
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(PlayerState::Normal));
    EXPECT_TRUE(input->controlEnabled);
    EXPECT_TRUE(Shown("TotalWater"));
}

TEST_F(HudPanelMainTest, OnTouchDevicesASpotsIconDrivesTheInteractButtonAndTheFiguresOwnTheBreakFreeOne) {
    Build(1, true);
    UIManager::Instance()->InitOnSceneLoad();
    ASSERT_FALSE(Shown("Talk"));
    ASSERT_FALSE(Shown("BreakFreeze"));
    // The test sets no type: the icon gets Talk from the name of its object, and the button
    // appears without a frame being stepped.
    auto* talk = engine::World::Get().CreateObject("NPC_Icon")->AddComponent<InteractiveIcon>();
    EXPECT_EQ(talk->interactiveType, InteractiveType::Talk);
    EXPECT_TRUE(Shown("Interactive"));
    EXPECT_TRUE(Shown("Talk"));
    talk->gameObject()->SetActive(false);
    EXPECT_FALSE(Shown("Interactive"));

    // As a child of the figure this icon drives the break-free button, a separate one, and leaves
    // the shared interact button alone.
    engine::GameObject* own = engine::World::Get().CreateObject("FreezeIcon", AddFigure());
    own->AddComponent<InteractiveIcon>();
    EXPECT_TRUE(Shown("BreakFreeze"));
    EXPECT_FALSE(Shown("Interactive")) << "the figure's own prompt is no spot's";
    own->SetActive(false);
    EXPECT_FALSE(Shown("BreakFreeze"));
}

// Follows a tip from the figure to the panel: switching the forward tip on starts the hint, and
// switching it off marks the hint as done.
TEST_F(HudPanelMainTest, OnTouchDevicesTheFiguresForwardTipIsTheHudsHint) {
    Build(1, true);
    UIManager::Instance()->InitOnSceneLoad();
    AddFigure();
    player->SetTip(NPCGuideType::UmbrellaHor, true);
    EXPECT_FALSE(hud->_isGuide) << "touch devices show only the forward tip";
    player->SetTip(NPCGuideType::UmbrellaForward, true);
    EXPECT_TRUE(hud->_isGuide);
    player->SetTip(NPCGuideType::UmbrellaForward, false);
    EXPECT_TRUE(hud->_guided);
}

// A stop counts as completion only after a start; otherwise an early stop would use up the hint
// before the player had seen it.
TEST_F(HudPanelMainTest, ForwardHintStopBeforeAnyStartDoesNotCompleteIt) {
    Build(1, true);
    hud->UmbrellaForwardGuide(false);
    EXPECT_FALSE(hud->_guided);
    hud->UmbrellaForwardGuide(true);
    hud->UmbrellaForwardGuide(false);
    EXPECT_TRUE(hud->_guided);
}

// The desktop HUD at the reference size: gauges in the top corners, inside the screen, apart.
TEST_F(HudPanelMainTest, LayoutAt1920x1080KeepsTheGaugesInTheTopCorners) {
    Build(3);
    managers->AddComponent<CollectWaterManager>();
    hud->Fade(false);
    engine::Screen::SetCurrent(1920, 1080, false);
    // Works out the rectangles for the new screen size without drawing, so ScreenRect can be read
    // straight away.
    engine::ui::CanvasRenderer::UpdateLayouts();
    auto rectOf = [&](const char* key) { return hud->GetImage(key)->rectTransform()->ScreenRect(); };
    engine::Rect water = rectOf("TotalWater");
    engine::Rect cold = rectOf("ColdGauge");
    engine::Rect umbrella = rectOf("Umbrella");
    EXPECT_FLOAT_EQ(water.min.x, 30);
    EXPECT_FLOAT_EQ(water.min.y, 24);
    EXPECT_FLOAT_EQ(water.size.x, 560) << "the card at its picture's size";
    // The right edge at 1890 leaves the same 30 pixels to the screen's side as the wetness gauge
    // has on the left. Screen y grows downwards, so 24 is the gap at the top.
    EXPECT_FLOAT_EQ(umbrella.min.x + umbrella.size.x, 1890);
    EXPECT_FLOAT_EQ(umbrella.min.y, 24);
    EXPECT_GE(cold.min.y, water.min.y + water.size.y) << "the cold gauge sits below the wetness gauge";
    EXPECT_LT(water.min.x + water.size.x, umbrella.min.x);
    EXPECT_TRUE(Shown("ColdGauge"));
}

}  // namespace
