/*
 * Checks how panels are opened, found again and closed, and how that stops and restarts the global
 * time scale and the player's control. A panel's Init sets its flags, OnCreate acts on them, and
 * closing, hiding, destroying or unloading the panel undoes the effect. UIManager keeps the opened
 * panels by kind, while UITool finds the widgets inside a panel by a piece of their names. Further
 * tests cover screen ratios and the volume levels sent to the mixer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/ui/Panel.h"
#include "game/ui/Panel_GameOver.h"
#include "game/ui/SettingManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITool.h"
#include "tests/game/FlowTestScene.h"

namespace {

// A panel whose flags a test sets, counting its opens.
class ProbePanel : public Panel {
public:
    bool pauses = true;
    bool takesControl = true;
    int inits = 0;
    // Copies the test's choices into the base class's flags, so a test must set pauses and
    // takesControl before Open; later changes have no effect on that opening.
    void Init() override {
        timeScaleChange = pauses;
        contorlChange = takesControl;
        ++inits;
    }
};

class UiPanelManagerTest : public FlowTestScene {
protected:
    // Load replaces the scene, so it comes before the managers are made, and the UIManager
    // instance is fetched once they exist.
    void SetUp() override {
        Load("Level1");
        managers = AddManagers();
        settings = managers->AddComponent<SettingManager>();
        ui = UIManager::Instance();
    }
    ProbePanel* Probe(const char* name) {
        engine::GameObject* o = engine::World::Get().CreateObject(name);
        return o->AddComponent<ProbePanel>();
    }
    // Init must run before OnCreate, because the flags it sets decide whether OnCreate stops time
    // and takes control.
    void Open(Panel* panel) {
        panel->gameObject()->SetActive(true);
        panel->Init();
        panel->OnCreate();
    }

    engine::GameObject* managers = nullptr;
    SettingManager* settings = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(UiPanelManagerTest, ElementKeysAreTheSecondUnderscorePieceRootAndInactiveIncluded) {
    engine::GameObject* root = engine::World::Get().CreateObject("Panel_Root");
    struct Row {
        const char* name;
        const char* key;
    };
    // Names are cut at underscores and the second piece is the key: "A_B_C" gives "B", the rest
    // being dropped. "Plain" has no second piece and does not appear in the result.
    for (Row row :
         {Row{"Image_UsingIcon", "UsingIcon"}, Row{"A_B_C", "B"}, Row{"Plain", ""}, Row{"Image_Hidden", "Hidden"}}) {
        engine::GameObject* child = engine::World::Get().CreateObject(row.name, root);
        child->AddComponent<engine::ui::Image>();
        if (std::string(row.name) == "Image_Hidden") child->SetActive(false);
    }
    root->AddComponent<engine::ui::Image>();
    auto images = UITool::Instance().GetComponent<engine::ui::Image>(root);
    std::vector<std::string> keys;
    for (auto& [key, image] : images) keys.push_back(key);
    // The comparison relies on the result coming in key order. The root's image was added last,
    // yet "Root" stands before "UsingIcon".
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Hidden", "Root", "UsingIcon"}));
}

TEST_F(UiPanelManagerTest, ImageAndButtonOfTheSameKeyEachEnterTheirOwnMap) {
    engine::GameObject* root = engine::World::Get().CreateObject("Root");
    engine::World::Get().CreateObject("Image_A", root)->AddComponent<engine::ui::Image>();
    engine::World::Get().CreateObject("Button_A", root)->AddComponent<engine::ui::Button>();
    engine::World::Get().CreateObject("Text_Plain", root)->AddComponent<engine::ui::Text>();
    engine::World::Get().CreateObject("Text_Rich", root)->AddComponent<engine::ui::RichText>();
    // The panel is added after its widgets, so they are already there whenever it gathers them.
    Panel* panel = root->AddComponent<ProbePanel>();
    EXPECT_EQ(panel->GetImage("A")->gameObject()->name, "Image_A");
    EXPECT_EQ(panel->GetButton("A")->gameObject()->name, "Button_A");
    EXPECT_NE(panel->GetText("Plain"), nullptr);
    // A lookup that finds nothing gives null, so callers must check before using the result.
    EXPECT_EQ(panel->GetText("Rich"), nullptr) << "rich texts live in their own map";
    EXPECT_NE(panel->GetTMPro("Rich"), nullptr);
}

TEST_F(UiPanelManagerTest, PausingPanelStopsTimeAndControlUntilClosed) {
    Panel* panel = ui->OpenPanel(PanelType::Panel_GameOver);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(input->controlEnabled);
    panel->Close(nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(input->controlEnabled);
}

// None of the three cases calls Close, so the time scale can return to 1 only through the hook on
// the panel's own removal.
TEST_F(UiPanelManagerTest, CloseHookRunsOnDeactivateDestroyAndSceneUnload) {
    ProbePanel* hidden = Probe("Hidden");
    Open(hidden);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "deactivated";

    ProbePanel* destroyed = Probe("Destroyed");
    Open(destroyed);
    engine::World::Get().Destroy(destroyed->gameObject());
    // Destruction is carried out at the end of the frame; without this call the hook would not
    // have run before the check.
    engine::World::Get().EndFrame();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "destroyed";

    // The managers must outlive the load, so that the panel's hook still finds them when the old
    // scene goes.
    managers->DontDestroyOnLoad();
    Open(Probe("Unloaded"));
    ASSERT_EQ(engine::Time::timeScale(), 0);
    Load("Level2");
    EXPECT_EQ(engine::Time::timeScale(), 1) << "unloaded with its scene";
}

// Pausing panels are not counted. Closing one sets the time scale straight back to 1 and returns
// control, even with another pausing panel on screen. A change to nested pausing would have to
// revise this expectation.
TEST_F(UiPanelManagerTest, ClosingASecondPausingPanelResumesAlthoughTheFirstIsShown) {
    ProbePanel* first = Probe("First");
    ProbePanel* second = Probe("Second");
    Open(first);
    Open(second);
    second->Close(nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(input->controlEnabled);
}

TEST_F(UiPanelManagerTest, NonPausingPanelLeavesTimeAndControlAlone) {
    ProbePanel* panel = Probe("Text");
    panel->pauses = false;
    panel->takesControl = false;
    Open(panel);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(input->controlEnabled);
}

// Closing hides the panel and leaves its entry in the manager, so the next open shows the same
// object and its widgets keep the state they had. That is why the listener count goes from 1 to 2.
// GetPanel by itself creates nothing: it gives null before the first open.
TEST_F(UiPanelManagerTest, PanelsAreLookedUpByKindAndReusedOnEveryOpen) {
    EXPECT_EQ(ui->GetPanel(PanelType::Panel_GameOver), nullptr);
    Panel* first = ui->OpenPanel(PanelType::Panel_GameOver);
    EXPECT_EQ(ui->GetPanel(PanelType::Panel_GameOver), first);
    EXPECT_EQ(ui->curPanel.get(), first);
    first->Close(nullptr);
    EXPECT_EQ(ui->GetPanel(PanelType::Panel_GameOver), first) << "a hidden panel is still found";
    Panel* again = ui->OpenPanel(PanelType::Panel_GameOver);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->GetButton("Restart")->listenerCount(), 2) << "each open adds the restart listener again";
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(UiPanelManagerTest, LevelStartRegistersTheSceneHudAndForgetsEarlierPanels) {
    ui->OpenPanel(PanelType::Panel_GameOver);
    EXPECT_EQ(ui->GetPanel(PanelType::Panel_Main), nullptr);
    engine::GameObject* hud = engine::World::Get().InstantiatePrefab("Prefab/UI/Panel/Panel_Main");
    hud->name = "Panel_Main";
    // The HUD must be in the scene under its kind's name before this call, which rebuilds the list
    // from what is there. The game-over card opened earlier drops out of it.
    ui->InitOnSceneLoad();
    EXPECT_EQ(ui->GetPanel(PanelType::Panel_Main), hud->GetComponent<Panel>());
    EXPECT_EQ(ui->GetPanel(PanelType::Panel_GameOver), nullptr);
}

// A kind without a template still has its entry, so the size equals the number of kinds. Opening
// such a kind gives null, which callers must expect.
TEST_F(UiPanelManagerTest, EveryKindHasATemplatePathAndOnlyExistingOnesAreKept) {
    EXPECT_EQ(ui->PanelPrefabs.size(), static_cast<size_t>(PanelTypeCount));
    EXPECT_EQ(ui->PanelPrefabs[PanelType::Panel_GameOver], "Prefab/UI/Panel/Panel_GameOver");
    EXPECT_EQ(ui->PanelPrefabs[PanelType::Panel_Mask], "");
    EXPECT_EQ(ui->OpenPanel(PanelType::Panel_Mask), nullptr);
}

TEST_F(UiPanelManagerTest, ResolutionRatiosAndAdjustedOffsets) {
    engine::Screen::SetCurrent(1280, 800, false);
    ui->SetResolutionRatio();
    EXPECT_FLOAT_EQ(ui->widthRatio, 1280.f / 1920.f);
    EXPECT_FLOAT_EQ(ui->heightRatio, 800.f / 1080.f);
    // With a height ratio of 800 / 1080, about 0.741, the y of 150 becomes about 111.1, while x
    // comes back as the bare width ratio, about 0.667.
    engine::Vec2 adjusted = ui->AdjustUI({300, 150});
    EXPECT_FLOAT_EQ(adjusted.x, ui->widthRatio) << "the offset's x is not used";
    EXPECT_FLOAT_EQ(adjusted.y, 150 * 800.f / 1080.f);
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    engine::Screen::SetCurrent(1920, 1080, false);
}

TEST_F(UiPanelManagerTest, AFailedRunOpensTheGameOverCardWhichPausesAndHidesALineOfText) {
    Panel* line = Probe("Panel_Text");
    // The probe is entered in the list by hand and not opened, so the pause checked below can come
    // only from the game-over card.
    ui->PanelObjects[PanelType::Panel_Text] = line;
    // Listeners run inside this call, so the results can be checked without stepping a frame.
    EventCenter::Instance().EventTrigger(DEF::Event_GameOver);
    Panel* card = ui->GetPanel(PanelType::Panel_GameOver);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(ui->curPanel.get(), card);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(line->gameObject()->activeSelf());
}

TEST_F(UiPanelManagerTest, ANewPanelManagerReadsTheScreenWithoutAStoreManager) {
    engine::Screen::SetCurrent(1280, 720, false);
    // The reset removes the objects that managers, settings and ui point to; they must not be used
    // after this.
    engine::World::Reset();
    UIManager* fresh = engine::World::Get().CreateObject("UI")->AddComponent<UIManager>();
    // The screen is changed back before the ratios are read. They still show 1280x720, so they
    // were taken when the component was added.
    engine::Screen::SetCurrent(1920, 1080, false);
    EXPECT_EQ(ArchivesManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(fresh->widthRatio, 1280.f / 1920.f);
    EXPECT_FLOAT_EQ(fresh->heightRatio, 720.f / 1080.f);
}

TEST_F(UiPanelManagerTest, VolumeLevelsReachTheMixerInDecibels) {
    struct Row {
        int level;
        float decibels;
    };
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    // The mixer is shared, so it is emptied before and after. The parameters have to be exposed
    // before SetVolumeState has anything to write to.
    mixer.Reset();
    for (const char* group : {"Music", "Rain", "Effects"}) mixer.AddGroup(group);
    mixer.ExposeParameter("BGM_Main", "Music");
    mixer.ExposeParameter("BGM_Rain", "Rain");
    mixer.ExposeParameter("SFX", "Effects");
    for (Row row : {Row{0, -80}, Row{1, -25}, Row{2, -10}, Row{3, 0}}) {
        ArchivesManager::Instance()->SetData(DEF::CurMusicVolumeLevel, row.level);
        // The effects level runs opposite to the music level, so mixing up the two would show:
        // music at level 0 is -80 dB while the rain, at level 3, is 0 dB.
        ArchivesManager::Instance()->SetData(DEF::CurAudioVolumeLevel, 3 - row.level);
        settings->SetVolumeState();
        EXPECT_FLOAT_EQ(SettingManager::GetMusicVolume(), row.decibels) << row.level;
        float rain = 0;
        mixer.GetFloat("BGM_Rain", rain);
        EXPECT_FLOAT_EQ(rain, settings->volumeList[static_cast<size_t>(3 - row.level)])
            << "the rain follows the effects";
    }
    mixer.Reset();
}

}  // namespace
