/*
 * Checks that ArchivesManager turns the raw key-value store into usable settings: defaults for
 * missing keys, limits for bad ones and the language taken from the system until one is stored.
 * The tests write through the manager or straight into the store and read back through the
 * manager, which shows that it keeps no copy of its own. The store and the language override are
 * shared by the whole process, so the fixture resets both around each test. The last tests check
 * the order of creation with UIManager.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/ui/UIManager.h"

namespace {

using engine::SystemLanguage;

class ArchivesManagerTest : public ::testing::Test {
protected:
    // The store is emptied and the language fixed before the manager is created, so nothing it
    // reads on creation depends on the machine or on an earlier test.
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        store().DeleteAll();
        SystemLanguage::SetOverride(SystemLanguage::Kind::Other);
        holder = engine::World::Get().CreateObject("ArchivesManager");
        holder->AddComponent<ArchivesManager>();
    }
    void TearDown() override {
        store().DeleteAll();
        // No value removes the override, so tests that follow see the real system language again.
        SystemLanguage::SetOverride(std::nullopt);
        engine::World::Reset();
    }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::Main(); }
    // Needs a live manager, as the result is dereferenced. The first call also marks the holder as
    // surviving scene loads, so a test of that mark must check the holder before using this.
    static ArchivesManager& archives() { return *ArchivesManager::Instance(); }

    engine::GameObject* holder = nullptr;
};

TEST_F(ArchivesManagerTest, EmptyStoreReadsTheDefaults) {
    EXPECT_EQ(archives().Level(), 1);
    EXPECT_EQ(archives().CurMusicVolumeLevel(), 3);
    EXPECT_EQ(archives().CurAudioVolumeLevel(), 3);
    EXPECT_EQ(archives().FullScreen(), 1);
    EXPECT_EQ(archives().ResolutionWidth(), 1920);
    EXPECT_EQ(archives().ResolutionHeight(), 1080);
    EXPECT_EQ(archives().CurUmbrellaRecover(), 1);
    EXPECT_FALSE(archives().CompleteFirstVersion());
    EXPECT_EQ(archives().Language(), LanguageType::English);
    // With nothing stored the list still has one piece, so its size is not a count of guides.
    EXPECT_EQ(archives().GuideList(), std::vector<std::string>{""});
    EXPECT_TRUE(store().ToJson().empty()) << "reading defaults stores nothing";
}

TEST_F(ArchivesManagerTest, LanguageDefaultFollowsTheSystemUntilOneIsStored) {
    struct Row {
        SystemLanguage::Kind system;
        LanguageType expected;
    };
    for (Row row : {Row{SystemLanguage::Kind::SimplifiedChinese, LanguageType::Chinese},
                    Row{SystemLanguage::Kind::Japanese, LanguageType::Janpaese},
                    Row{SystemLanguage::Kind::Other, LanguageType::English}}) {
        SystemLanguage::SetOverride(row.system);
        EXPECT_EQ(archives().Language(), row.expected);
    }
    // A stored choice wins: the system is switched to Chinese afterwards and the answer stays
    // Japanese.
    archives().SetData(DEF::Language, static_cast<int>(LanguageType::Janpaese));
    SystemLanguage::SetOverride(SystemLanguage::Kind::SimplifiedChinese);
    EXPECT_EQ(archives().Language(), LanguageType::Janpaese);
}

// For Chinese, the region or the script decides: CN, SG or Hans give SimplifiedChinese, whether
// passed apart or joined as in "zh_CN". Plain "zh" tells neither and so counts as Other, while
// "ja" needs no country.
TEST(SystemLanguageTest, OnlySimplifiedChineseAndJapaneseAreSingledOut) {
    using Kind = SystemLanguage::Kind;
    struct Row {
        const char* language;
        const char* country;
        Kind expected;
    };
    for (Row row : {Row{"zh", "CN", Kind::SimplifiedChinese}, Row{"zh", "SG", Kind::SimplifiedChinese},
                    Row{"zh-Hans", "", Kind::SimplifiedChinese}, Row{"zh_CN", "", Kind::SimplifiedChinese},
                    Row{"zh", "TW", Kind::Other}, Row{"zh", "HK", Kind::Other}, Row{"zh-Hant", "", Kind::Other},
                    Row{"zh", "", Kind::Other}, Row{"ja", "JP", Kind::Japanese}, Row{"ja", "", Kind::Japanese},
                    Row{"en", "US", Kind::Other}, Row{"", "", Kind::Other}}) {
        EXPECT_EQ(SystemLanguage::Classify(row.language, row.country), row.expected)
            << row.language << "/" << row.country;
    }
}

// The reverse is not a true pair: Japanese gives Chinese, but Chinese gives English, so reversing
// twice does not lead back to Japanese.
TEST_F(ArchivesManagerTest, LanguageReverseIsEnglishOnlyForChinese) {
    struct Row {
        LanguageType stored;
        LanguageType reverse;
    };
    for (Row row :
         {Row{LanguageType::Chinese, LanguageType::English}, Row{LanguageType::English, LanguageType::Chinese},
          Row{LanguageType::Janpaese, LanguageType::Chinese}}) {
        archives().SetData(DEF::Language, static_cast<int>(row.stored));
        EXPECT_EQ(archives().LanguageReverse(), row.reverse);
    }
}

// The list has one piece more than there are semicolons, because empty pieces are kept: "a;;b;"
// has three semicolons and gives four pieces, and ";" alone gives two.
TEST_F(ArchivesManagerTest, GuideListKeepsEmptyPieces) {
    struct Row {
        const char* stored;
        std::vector<std::string> names;
    };
    std::vector<Row> rows = {{"FirstGoal", {"FirstGoal"}},
                             {"FirstGoal;FirstWet", {"FirstGoal", "FirstWet"}},
                             {"a;;b;", {"a", "", "b", ""}},
                             {";", {"", ""}}};
    for (const Row& row : rows) {
        archives().SetData(DEF::GuideList, std::string(row.stored));
        EXPECT_EQ(archives().GuideList(), row.names) << row.stored;
    }
}

// The flag is compared with exactly 1, not with "anything but zero", so a stored 2 does not count
// as completed.
TEST_F(ArchivesManagerTest, OnlyOneCountsAsCompletedTwoLevels) {
    for (auto [stored, complete] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        store().SetInt(DEF::CompleteTwoLevels, stored);
        EXPECT_EQ(archives().CompleteFirstVersion(), complete) << stored;
    }
}

// Every per-level list has three entries; a hand-edited save must not read past them.
TEST_F(ArchivesManagerTest, ASavedLevelOutsideOneToThreeReadsAsLevelOne) {
    // 0 and 4 are the nearest values outside the range on either side; the last is the largest
    // 32-bit int, where adding one before the check would overflow.
    for (int stored : {0, 4, 7, -1, 2147483647}) {
        store().SetInt(DEF::Level, stored);
        EXPECT_EQ(archives().Level(), 1) << stored;
    }
}

// Each read goes to the store, so a value written past the manager shows at once, and deleting the
// key brings the default back.
TEST_F(ArchivesManagerTest, PropertiesReadTheStoreWhenRead) {
    archives().SetLevel(DEF::Level, 2);
    EXPECT_EQ(store().GetInt(DEF::Level), 2);
    store().SetInt(DEF::Level, 3);
    EXPECT_EQ(archives().Level(), 3);
    store().DeleteKey(DEF::Level);
    EXPECT_EQ(archives().Level(), 1);
}

TEST_F(ArchivesManagerTest, FirstReadOfInstanceKeepsTheManagerAcrossSceneLoads) {
    // Must be checked before the first Instance call, because that call is what sets the mark.
    EXPECT_FALSE(holder->survivesSceneLoad()) << "its own creation step does not mark it";
    ArchivesManager::Instance();
    EXPECT_TRUE(holder->survivesSceneLoad());
}

TEST_F(ArchivesManagerTest, TheScenesPanelRatiosAreUpToDateWithTheStoreManagerFirst) {
    // As in the level files: the store's manager comes before the panel manager, which reads the screen.
    engine::World::Reset();
    // The reset above also removes the manager made by SetUp, so the one from the scene is the
    // only one and the order of creation is the scene's.
    engine::Resources::SetAssetRoot(HOMEWARD_SOURCE_ASSETS);
    engine::Screen::SetCurrent(1280, 720, false);
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's scene.
    auto scene = std::filesystem::temp_directory_path() / ("homeward-archives-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the scene is loaded from it.
    std::ofstream(scene) << R"({"objects": [
        {"name": "ArchivesManager", "components": [{"type": "ArchivesManager"}]},
        {"name": "UI", "components": [{"type": "UIManager"}]}]})";
    engine::World::Get().LoadSceneNow(scene.string(), true);
    std::filesystem::remove(scene);
    // The screen goes back to full size before the checks, so ratios of 2/3 prove that the values
    // were taken while loading at 1280 by 720; at 1920 by 1080 they would be 1.
    engine::Screen::SetCurrent(1920, 1080, false);

    ASSERT_NE(UIManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(UIManager::Instance()->widthRatio, 1280.0f / 1920.0f);
    EXPECT_FLOAT_EQ(UIManager::Instance()->heightRatio, 720.0f / 1080.0f);
}

// Creating the manager alone must not fail for want of a UIManager, which the check confirms is
// absent.
TEST_F(ArchivesManagerTest, CreationWithoutAPanelManagerIsFine) {
    engine::World::Reset();
    engine::World::Get().CreateObject("ArchivesManager")->AddComponent<ArchivesManager>();
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

}  // namespace
