/*
 * Loads the tables from the source asset folder through a DatasManager component and checks that
 * they fit together: texts across three languages, game-over lines per level, shops against goods
 * and purchase entries. The fixture gives each test an empty world and key-value store, then
 * builds the component, whose tables can be read at once without running starts. The store is the
 * shared input: the text getters look up the language and level there when called, so a test
 * switches either by writing a number and asking again. Log lines gathered during loading serve as
 * the error check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/LanguageType.h"
#include "game/data/DatasManager.h"

namespace {

using engine::SystemLanguage;

// The tables as the game ships them, indexed by the data holder as a level does.
class DataTablesShippedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::KeyValueStore::Main().DeleteAll();
        // The asset root and the log sink have to be in place before the component is created,
        // because creating it loads the tables; a sink added later would miss what loading logs.
        engine::Resources::SetAssetRoot(HOMEWARD_SOURCE_ASSETS);
        sink = engine::Log::AddSink([this](const std::string& line) { logLines.push_back(line); });
        data = engine::World::Get().CreateObject("Datas")->AddComponent<DatasManager>();
    }
    void TearDown() override {
        // The sink captured this fixture's address; left registered, it would write into a
        // destroyed object at the next logged line.
        engine::Log::RemoveSink(sink);
        SystemLanguage::SetOverride(std::nullopt);
        engine::KeyValueStore::Main().DeleteAll();
        engine::World::Reset();
    }
    static void SetLanguage(LanguageType language) {
        engine::KeyValueStore::Main().SetInt(DEF::Language, static_cast<int>(language));
    }

    DatasManager* data = nullptr;
    int sink = 0;
    std::vector<std::string> logLines;
};

TEST_F(DataTablesShippedTest, EveryTableIndexesWithoutADataError) {
    // front() is evaluated only when the check fails, and then the list has a first line to show.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    // The lookup is keyed by name, so a row whose name is already taken would leave it smaller
    // than the row list.
    EXPECT_EQ(data->textData.DatasDic().size(), data->textData.Datas.size());
    EXPECT_EQ(data->vehiclesGenerateData.DatasDic().size(), 3u);
}

TEST_F(DataTablesShippedTest, EveryTextTheScreensAskForExistsInAllThreeLanguages) {
    const std::vector<std::string> keys = {
        // Tutorial captions.
        DEF::Guide_FirstGoal, DEF::Guide_UmbrellaProtect1, DEF::Guide_UmbrellaProtect2, DEF::Guide_UmbrellaProtect3,
        DEF::Guide_UmbrellaBroken, DEF::Guide_WithoutRoof, DEF::Guide_FirstWet, DEF::Guide_RepairUmbrella,
        DEF::Guide_RoomDrying,
        // HUD, game-over and loading screens.
        "HUD_Wet", "HUD_Cold", "HUD_Durability", "BreakFree", "GameOver_Title", "GameOver_Hint", "GameOver_Restart",
        "Loading"};
    for (LanguageType language : {LanguageType::Chinese, LanguageType::English, LanguageType::Janpaese}) {
        SetLanguage(language);
        // An unknown key throws and fails the test that way; this check catches a key whose cell
        // is blank.
        for (const std::string& key : keys) EXPECT_FALSE(data->textData.GetText(key).empty()) << key;
    }
}

TEST_F(DataTablesShippedTest, EveryLevelHasSeveralGameOverLines) {
    for (int level = 1; level <= 3; ++level) {
        // Asserted first because at() on the next line throws for a level without lines.
        ASSERT_EQ(data->gameOverTextData.Lines_cn().count(level), 1u) << level;
        EXPECT_GE(data->gameOverTextData.Lines_cn().at(level).size(), 3u) << level;
        engine::KeyValueStore::Main().SetInt(DEF::Level, level);
        SetLanguage(LanguageType::Janpaese);
        EXPECT_FALSE(data->gameOverTextData.GetText().empty()) << level;
    }
}

// Every level's open shops stock a good of their own that the level's money buys, the purchase list
// can only ask for those, and a closed shop stocks nothing that level.
TEST_F(DataTablesShippedTest, EveryLevelsPurchaseListCanBeFilledInItsOpenShops) {
    const int startingMoney = 100;
    for (int level = 1; level <= 3; ++level) {
        for (const ShopData& shop : data->shopsData.Datas) {
            // The list is indexed by the level itself, so slot 0 belongs to no level and levels 1
            // to 3 need four entries.
            ASSERT_GE(shop.goodsList.size(), 4u) << shop.name;
            const int good = shop.goodsList[static_cast<size_t>(level)];
            // openLevel is a run of digits: "13" means open in levels 1 and 3, and a search for
            // "2" finds nothing. This works while levels have one digit.
            if (shop.openLevel.find(std::to_string(level)) == std::string::npos) {
                EXPECT_EQ(good, 0) << shop.name << " is closed in level " << level;
                continue;
            }
            ASSERT_EQ(data->goodsData.DatasDic().count(good), 1u) << shop.name << " level " << level;
            EXPECT_EQ(data->goodsData.Get(good).shopId, shop.id) << shop.name << " sells its own goods";
            EXPECT_LE(data->goodsData.Get(good).price, startingMoney) << good;
        }
        int candidates = 0;
        for (const PurchaseItem& item : data->purchaseData.Datas) {
            const ShopData& shop = data->shopsData.Get(item.shopId);
            // An entry counts for a level when its shop's slot for that level holds the same good.
            // With slots 0;4;7;9, an entry for good 7 is a candidate in level 2 and is passed over
            // in levels 1 and 3.
            if (shop.goodsList[static_cast<size_t>(level)] != item.goodId) continue;
            ++candidates;
            EXPECT_NE(shop.openLevel.find(std::to_string(level)), std::string::npos) << item.id;
        }
        EXPECT_GE(candidates, 3) << "level " << level;
    }
}

TEST_F(DataTablesShippedTest, EveryGoodHasItsShapeItsPictureAndANameInEachLanguage) {
    // Without this, an empty table would skip the loop and pass.
    ASSERT_FALSE(data->goodsData.Datas.empty());
    for (const GoodData& good : data->goodsData.Datas) {
        EXPECT_EQ(good.shapeTemplate, "Prefab/Goods/" + good.name);
        EXPECT_EQ(good.image, "Images/Goods/" + good.name);
        for (LanguageType language : {LanguageType::Chinese, LanguageType::English, LanguageType::Janpaese}) {
            SetLanguage(language);
            EXPECT_FALSE(data->textData.GetText("Goods_" + good.name).empty()) << good.name;
        }
    }
}

TEST_F(DataTablesShippedTest, TheClosingMonologueIsThere) {
    SetLanguage(LanguageType::English);
    EXPECT_FALSE(data->dialogData.GetText(5001, 1).empty());
    EXPECT_NE(data->dialogData.Line(5001, 1).isPlayer, 0);
}

TEST_F(DataTablesShippedTest, WithNoStoredLanguageTextsFollowTheSystem) {
    struct Row {
        SystemLanguage::Kind system;
        LanguageType column;
    };
    for (Row row : {Row{SystemLanguage::Kind::SimplifiedChinese, LanguageType::Chinese},
                    Row{SystemLanguage::Kind::Japanese, LanguageType::Janpaese},
                    Row{SystemLanguage::Kind::Other, LanguageType::English}}) {
        // The previous pass ended by storing a language, which would win over the system's.
        engine::KeyValueStore::Main().DeleteKey(DEF::Language);
        SystemLanguage::SetOverride(row.system);
        // The text chosen from the system language is kept, then compared with the one read after
        // storing the expected language, so no translation is written into the test.
        std::string plain = data->textData.GetText("Loading");
        EXPECT_FALSE(engine::KeyValueStore::Main().HasKey(DEF::Language)) << "reading stores nothing";
        SetLanguage(row.column);
        EXPECT_EQ(plain, data->textData.GetText("Loading"));
    }
}

}  // namespace
