/*
 * Tests the note that tells the player once that a damaged save was set aside. Each test writes a
 * store file into its own folder, loads it into the global key-value store and then asks for the
 * note on a bare HUD panel. A null result means there was nothing to tell or it had been told
 * already.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DEF.h"
#include "game/core/LanguageType.h"
#include "game/data/DatasManager.h"
#include "game/ui/SaveResetNotice.h"
#include "tests/TestFiles.h"
#include "tests/game/FlowTestScene.h"

namespace fs = std::filesystem;

namespace {

class SaveResetNoticeTest : public FlowTestScene {
protected:
    void SetUp() override {
        Load("Level1");
        AddManagers()->AddComponent<DatasManager>();
        hud = engine::World::Get().CreateObject("Panel_Main");
        hud->AddComponent<engine::ui::RectTransform>();
        hud->AddComponent<engine::ui::Canvas>();
        // A folder of each test's own: the set-aside names carry the second, so a second test reusing a
        // folder would set its damaged save aside under the name the first test's note already told of.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = fs::temp_directory_path() / ("homeward-notice-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The store is global and outlives the test. It is pointed at a path where no save was
        // written, so that later tests do not inherit this one's values, and this happens before
        // the folder is removed.
        engine::KeyValueStore::Main().Load((dir / "sound").string());
        FlowTestScene::TearDown();
        fs::remove_all(dir);
    }
    void LoadStore(const std::string& text) {
        WriteFile(dir / "store.json", text);
        engine::KeyValueStore::Main().Load(dir.string());
        // Set after the load, so the file's contents cannot decide the language; the test looks
        // for an English phrase in the note.
        engine::KeyValueStore::Main().SetInt(DEF::Language, static_cast<int>(LanguageType::English));
    }

    engine::GameObject* hud = nullptr;
    fs::path dir;
};

TEST_F(SaveResetNoticeTest, ADamagedSaveIsToldOfOnceOnTheHudAndTheNoteThenFadesAway) {
    // The text breaks off in the middle of a key, like a file that was only partly written.
    LoadStore(R"({"Level": 2, "Langu)");
    SaveResetNotice* note = SaveResetNotice::ShowOnce(hud);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->transform()->parent(), hud->transform());
    auto* text = note->gameObject()->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find("save was damaged"), std::string::npos) << text->text;
    EXPECT_EQ(SaveResetNotice::ShowOnce(hud), nullptr) << "the level's next start must not tell it again";
    Step();
    EXPECT_TRUE(note->gameObject()->activeSelf());
    // Half a second beyond the showing and fading times leaves room for frame rounding.
    Run(note->showTime + note->fadeTime + 0.5f);
    EXPECT_FALSE(note->gameObject()->activeSelf());
}

TEST_F(SaveResetNoticeTest, ASoundSaveShowsNoNoteAndEachNewDamagedSaveShowsOne) {
    LoadStore(R"({"Level": 2})");
    EXPECT_EQ(SaveResetNotice::ShowOnce(hud), nullptr);
    // Valid JSON, but an array where the store needs an object, so it counts as damaged too.
    LoadStore("[1, 2]");
    EXPECT_NE(SaveResetNotice::ShowOnce(hud), nullptr);
    LoadStore("not JSON");
    // The note for the previous save must not silence this one: being told once applies to each
    // damaged save, not to the whole run.
    EXPECT_NE(SaveResetNotice::ShowOnce(hud), nullptr);
}

}  // namespace
