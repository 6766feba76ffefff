/*
 * Feeds small CSV texts to the parser and to single table classes and checks both the values they
 * index and the errors they raise. A table is used in two steps: Load takes the parsed rows, then
 * Init converts the cells and builds the lookup, which is where bad cells and duplicate ids throw
 * DataError. A row with the wrong number of cells fails earlier, in the parser, with SceneError.
 * Text getters take the language, and game-over lines also the level, from the key-value store, so
 * the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/data/CsvTable.h"
#include "engine/resources/SceneError.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "game/core/DEF.h"
#include "game/data/DataError.h"
#include "game/data/DialogData.h"
#include "game/data/GameOverTextData.h"
#include "game/data/GoodsData.h"
#include "game/data/PurchaseData.h"
#include "game/data/ShopsData.h"
#include "game/data/TextData.h"
#include "game/data/VehiclesGenerateData.h"

namespace {

// The file name given here is the one that the expected error messages start with.
engine::CsvTable Csv(const std::string& text) { return engine::CsvTable::Parse(text, "test.csv"); }

class DataTablesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::Main().DeleteAll(); }
    void TearDown() override { engine::KeyValueStore::Main().DeleteAll(); }
    // Takes a plain number rather than the enum so that tests can store values outside the known
    // languages.
    void SetLanguage(int language) { engine::KeyValueStore::Main().SetInt(DEF::Language, language); }
};

TEST(CsvTableTest, QuotedCellsKeepCommasQuotesAndLineBreaks) {
    // Inside a quoted cell a doubled quote stands for one quote, and a line break belongs to the
    // cell, so these three lines of text are a header and a single row.
    auto t = Csv("a,b\n\"x, y\",\"say \"\"hi\"\"\nthere\"\n");
    ASSERT_EQ(t.rowCount(), 1u);
    EXPECT_EQ(t.Cell(0, "a"), "x, y");
    EXPECT_EQ(t.Cell(0, "b"), "say \"hi\"\nthere");
}

TEST(CsvTableTest, ARowWithTheWrongNumberOfCellsNamesItsLine) {
    try {
        Csv("a,b\n1,2\n3\n");
        FAIL() << "expected an error";
    } catch (const engine::SceneError& e) {
        EXPECT_STREQ(e.what(), "test.csv: line 3: expected 2 cells, found 1");
    }
}

TEST_F(DataTablesTest, TextLookupsFollowTheLanguageAndTurnBackslashNIntoLineBreaks) {
    TextData texts;
    // The doubled backslash puts a backslash and the letter n into the cell, not a line break; the
    // conversion is the table's work.
    texts.Load(Csv("id,name,content_cn,content_en,content_jp\n1,Hi,你好\\n朋友,Hello\\nfriend,こんにちは\\n友よ\n"));
    texts.Init();
    DialogData dialogs;
    dialogs.Load(
        Csv("id,index,NPCId,isPlayer,showImage,content_cn,content_en,content_jp\n"
            "7,2,1,0,0,第二,Second\\nline,二番\n7,1,1,1,0,第一,First,一番\n"));
    dialogs.Init();
    SetLanguage(2);
    EXPECT_EQ(texts.GetText("Hi"), "Hello\nfriend");
    EXPECT_EQ(dialogs.GetText(7, 1), "First");  // listed out of order, still indexed by line number
    EXPECT_EQ(dialogs.GetText(7, 2), "Second\nline");
    SetLanguage(1);
    EXPECT_EQ(texts.GetText("Hi"), "你好\n朋友");
    SetLanguage(3);
    EXPECT_EQ(dialogs.GetText(7, 2), "二番");
    // Numbers just outside 1 to 3 give an empty string instead of an error, unlike an unknown key.
    for (int unknown : {0, 4}) {
        SetLanguage(unknown);
        EXPECT_EQ(texts.GetText("Hi"), "");
        EXPECT_EQ(dialogs.GetText(7, 1), "");
    }
}

TEST_F(DataTablesTest, MissingKeysAreErrorsNotFallbacks) {
    TextData texts;
    texts.Load(Csv("id,name,content_cn,content_en,content_jp\n1,Hi,a,b,c\n"));
    texts.Init();
    EXPECT_THROW(texts.GetText("Bye"), DataError);
    DialogData dialogs;
    dialogs.Load(Csv("id,index,NPCId,isPlayer,showImage,content_cn,content_en,content_jp\n7,1,1,1,0,a,b,c\n"));
    dialogs.Init();
    EXPECT_THROW(dialogs.GetText(7, 2), DataError);
    // An unknown dialogue id fails in the same way as a missing line of a known one.
    EXPECT_THROW(dialogs.GetText(8, 1), DataError);
}

TEST_F(DataTablesTest, DuplicateKeysStopIndexingAtTheSecondRow) {
    TextData texts;
    texts.Load(Csv("id,name,content_cn,content_en,content_jp\n1,A,a,a,a\n2,A,b,b,b\n3,C,c,c,c\n"));
    // Rows are indexed in order and the throw comes at the second A, so the first A is already in
    // the lookup while C has not been reached.
    EXPECT_THROW(texts.Init(), DataError);
    EXPECT_EQ(texts.DatasDic().count("A"), 1u);
    EXPECT_EQ(texts.DatasDic().count("C"), 0u);
}

TEST_F(DataTablesTest, ShopGoodsAreStockedByLevelPosition) {
    ShopsData shops;
    shops.Load(Csv("id,name,goods,openLevel\n2,Bakery,0;4;7;9,123\n"));
    shops.Init();
    // The position in the list is the level: slot 0 is a filler, and levels 1, 2 and 3 stock goods
    // 4, 7 and 9.
    const auto& list = shops.Get(2).goodsList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1], 4);
    EXPECT_EQ(list[2], 7);
    EXPECT_EQ(list[3], 9);
}

TEST_F(DataTablesTest, IdListCellsRejectEmptyParts) {
    ShopsData shops;
    // The two semicolons enclose an empty part; it is refused rather than skipped, since skipping
    // it would move 7 from level 2 to level 1.
    shops.Load(Csv("id,name,goods,openLevel\n2,Bakery,0;;7,1\n"));
    EXPECT_THROW(shops.Init(), DataError);
}

TEST_F(DataTablesTest, MalformedGoodsShopsAndPurchaseRowsNameTheFileLineAndColumn) {
    // Each helper builds a new table per call, so ids from one case cannot clash with those of the
    // next.
    auto goods = [](const std::string& rows) {
        GoodsData t;
        t.Load(Csv("id,name,shopId,price\n" + rows));
        t.Init();
    };
    auto shops = [](const std::string& rows) {
        ShopsData t;
        t.Load(Csv("id,name,goods,openLevel\n" + rows));
        t.Init();
    };
    auto purchases = [](const std::string& rows) {
        PurchaseData t;
        t.Load(Csv("id,shopId,goodId,detail\n" + rows));
        t.Init();
    };
    struct Case {
        std::function<void(const std::string&)> table;
        std::string rows, error;
    };
    const Case cases[] = {
        {goods, "1,Bread,1,12\n2,Milk,2,x\n", "test.csv: line 3, column price: 'x' is not an integer"},
        {goods, "1,Bread,1,-3\n", "test.csv: line 2, column price: a price cannot be below 0"},
        {goods, "1,Bread,1,12\n1,Milk,2,8\n", "test.csv: line 3, column id: good id 1 appears twice"},
        {goods, "1,Bread,one,12\n", "test.csv: line 2, column shopId: 'one' is not an integer"},
        {shops, "1,Bakery,0;;7,1\n", "test.csv: line 2, column goods: '0;;7' has a part that is not an integer"},
        {shops, "1,Bakery,0;1,1\n2,Grocer,,1\n",
         "test.csv: line 3, column goods: '' has a part that is not an integer"},
        {shops, "1,Bakery,0;1,1\n1,Grocer,0;2,1\n", "test.csv: line 3, column id: shop id 1 appears twice"},
        {purchases, "1,1,x,Bread\n", "test.csv: line 2, column goodId: 'x' is not an integer"},
        {purchases, "1,1,1,Bread\n1,2,2,Milk\n", "test.csv: line 3, column id: entry id 1 appears twice"},
    };
    for (const Case& c : cases) {
        try {
            c.table(c.rows);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "expected an error for " << c.rows;
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

TEST_F(DataTablesTest, VehicleSharesUseTheFirstFourNumbersAndNeedFour) {
    VehiclesGenerateData traffic;
    // The bicycle cell holds a fifth number, 0.9, which has to be ignored; the other cells have
    // exactly four.
    traffic.Load(Csv("id,bicycle,motorcycle,car,generate\n1,0.1;0.2;0.3;0.4;0.9,1;1;1;1,2;2;2;2,5;6;7;8\n"));
    traffic.Init();
    const auto& level1 = traffic.Get(1);
    // A cell lists one number per area, but the result is looked up by area first and vehicle
    // second: the fourth bicycle number, 0.4, lands under Part3.
    EXPECT_FLOAT_EQ(level1.areaFrequency.at(AreaPart::Part3).at(VehicleType::Bicycle), 0.4f);
    EXPECT_FLOAT_EQ(level1.generateFrequency.at(AreaPart::Part0), 5.f);
    // The table has no truck column, and the vehicle is then absent from the map rather than
    // present with a share of 0.
    EXPECT_EQ(level1.areaFrequency.at(AreaPart::Part0).count(VehicleType::Truck), 0u);

    VehiclesGenerateData shortRow;
    shortRow.Load(Csv("id,bicycle,motorcycle,car,generate\n1,0.1;0.2;0.3,1;1;1;1,2;2;2;2,5;6;7;8\n"));
    EXPECT_THROW(shortRow.Init(), DataError);
}

TEST_F(DataTablesTest, GameOverLinesComeOnlyFromTheStoredLevelInTheSamePositionForEveryLanguage) {
    GameOverTextData lines;
    lines.Load(Csv(
        "id,level,content_cn,content_en,content_jp\n1,1,一a,1a,いa\n2,2,二a,2a,にa\n3,2,二b,2b,にb\n4,3,三,3,さ\n"));
    lines.Init();
    engine::KeyValueStore::Main().SetInt(DEF::Level, 2);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // The line is picked at random. Seeding with the same number before both calls makes them
        // pick the same position, so "2a" must pair with "にa" and "2b" with "にb".
        engine::Random::Seed(static_cast<unsigned>(i));
        SetLanguage(2);
        std::string english = lines.GetText();
        engine::Random::Seed(static_cast<unsigned>(i));
        SetLanguage(3);
        std::string japanese = lines.GetText();
        ASSERT_TRUE(english == "2a" || english == "2b") << english;
        EXPECT_EQ(japanese, english == "2a" ? "にa" : "にb");
        seen.insert(english);
    }
    // Over the forty seeds both lines of level 2 have to turn up, which rules out a pick that is
    // stuck on one position.
    EXPECT_EQ(seen.size(), 2u);
    engine::KeyValueStore::Main().SetInt(DEF::Level, 4);
    // No row has level 4, and a level without lines is an error, not an empty text.
    EXPECT_THROW(lines.GetText(), DataError);
}

}  // namespace
