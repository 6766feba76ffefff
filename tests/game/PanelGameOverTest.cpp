/*
 * Walks the game over panel from its opening through the page turn to the reload of the stored
 * level. The fixture builds a scratch asset folder, stores level 2 and opens the panel, so each
 * test begins on the first page. Keys are set in the engine's input and take effect when the scene
 * steps. Reloading replaces the scene, after which the fixture's panel pointer must no longer be
 * used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/data/DatasManager.h"
#include "game/ui/Panel_GameOver.h"
#include "game/ui/SettingManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/FlowTestScene.h"

namespace {

namespace fs = std::filesystem;

// The restart loads a level by name, so the assets seen here are the real ones plus empty level
// scenes in a scratch folder.
class PanelGameOverTest : public FlowTestScene {
protected:
    void SetUp() override {
        Load("Level2");
        // One folder per process: ctest runs the tests of this suite side by side.
        root_ = fs::temp_directory_path() / ("homeward-gameover-assets-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Scenes");
        for (const char* part : {"Resources", "Settings", "Tables"})
            if (!fs::exists(root_ / part))
                fs::create_directory_symlink(fs::path(HOMEWARD_SOURCE_ASSETS) / part, root_ / part);
        for (int level = 1; level <= 3; ++level)
            std::ofstream(root_ / "Scenes" / ("Level" + std::to_string(level) + ".json")) << R"({"objects": []})";
        // The root must point to the scratch folder before the managers and the panel are created,
        // so that what they load comes through the links and the restart finds the empty levels.
        engine::Resources::SetAssetRoot(root_);
        engine::GameObject* managers = AddManagers();
        managers->AddComponent<SettingManager>();
        managers->AddComponent<DatasManager>();
        ArchivesManager::Instance()->SetData(DEF::Level, 2);
        panel = static_cast<Panel_GameOver*>(UIManager::Instance()->OpenPanel(PanelType::Panel_GameOver));
        Step();
    }
    void TearDown() override {
        FlowTestScene::TearDown();
        engine::Resources::SetAssetRoot(HOMEWARD_SOURCE_ASSETS);
        // The scene is torn down and the root set back before the folder disappears. Removal
        // deletes the links themselves and does not follow them, so the source assets stay.
        fs::remove_all(root_);
    }
    // Down and up each get their own step, so the next call is again a key going down and not one
    // still held.
    void Press(const char* key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }
    bool Shown(const char* key) { return panel->GetImage(key)->gameObject()->activeSelf(); }

    Panel_GameOver* panel = nullptr;
    fs::path root_;
};

TEST_F(PanelGameOverTest, OpensOnTheFirstPageWithALineForTheLevel) {
    EXPECT_TRUE(Shown("First"));
    EXPECT_FALSE(Shown("Second"));
    const auto& lines = DatasManager::Instance()->gameOverTextData.Lines_cn();
    // Makes sure the table has an entry for the stored level 2 before the panel's text is checked.
    ASSERT_TRUE(lines.count(2));
    EXPECT_FALSE(panel->GetText("ContentPlayer")->text.empty());
    EXPECT_FALSE(panel->GetText("Title")->text.empty());
    // Time is stopped while the panel is open; the restart has to set it back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PanelGameOverTest, FirstPressTurnsThePageAndTheSecondReloadsTheStoredLevel) {
    Press("Space");
    EXPECT_TRUE(panel->openSecond);
    EXPECT_FALSE(Shown("First"));
    EXPECT_TRUE(Shown("Second"));
    EXPECT_EQ(engine::World::Get().sceneName(), "Level2");
    engine::Input::SetKey("Space", true);
    Step();
    EXPECT_EQ(engine::World::Get().sceneName(), "Level2");
    // The scene is called Level2 before and after the restart, so its name cannot prove a reload.
    // The absence of the panel, searched for with true, does.
    EXPECT_EQ(engine::World::Get().FindObjectOfType<Panel_GameOver>(true), nullptr) << "a fresh scene was loaded";
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the restarted level runs";
}

TEST_F(PanelGameOverTest, AKeyHeldFromBeforeTheOpenDoesNotTurnThePage) {
    engine::Input::SetKey("Space", true);
    Step();
    ASSERT_TRUE(panel->openSecond);
    // The page is put back by hand while Space is still down. Ten further steps must leave it
    // alone, which they would not if the panel reacted to a held key.
    panel->openSecond = false;
    panel->GetImage("First")->gameObject()->SetActive(true);
    panel->GetImage("Second")->gameObject()->SetActive(false);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(panel->openSecond) << "only a key going down counts";
}

}  // namespace
