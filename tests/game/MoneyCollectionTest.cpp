/*
 * Covers spending money, counting collected goods and drawing a level's purchase list. The fixture
 * starts each test with an empty world and store, loads the shipped tables and records log lines.
 * The list tests replace the shop and purchase tables, then draw through a helper that stores the
 * level, seeds the generator and creates a list component. Faults in the rows are expected as log
 * lines and an empty list, so the recorded lines are part of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/data/DatasManager.h"
#include "game/world/CollectionManager.h"
#include "game/world/MoneyManager.h"
#include "game/world/PurchaseListManager.h"

namespace {

// The fixed name reappears in the expected log lines, so changing it here breaks the fault cases.
engine::CsvTable Csv(const std::string& text) { return engine::CsvTable::Parse(text, "test.csv"); }

// A level's world with the shipped tables indexed; tests swap in their own shops and purchases.
class MoneyCollectionTest : public ::testing::Test {
protected:
    // The asset root is set before the data manager is added, because its shipped tables are used
    // afterwards with no further load call. The store is cleared so that a level saved by an
    // earlier test cannot leak in.
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::KeyValueStore::Main().DeleteAll();
        engine::Resources::SetAssetRoot(HOMEWARD_SOURCE_ASSETS);
        sink = engine::Log::AddSink([this](const std::string& line) { logLines.push_back(line); });
        managers = engine::World::Get().CreateObject("Managers");
        managers->AddComponent<ArchivesManager>();
        data = managers->AddComponent<DatasManager>();
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is. Removing it
        // first also keeps lines written during the world reset out of the record.
        engine::Log::RemoveSink(sink);
        engine::World::Reset();
        engine::KeyValueStore::Main().DeleteAll();
    }
    void UseTables(const std::string& shops, const std::string& purchases) {
        data->shopsData.Load(Csv("id,name,goods,openLevel\n" + shops));
        data->shopsData.Init();
        data->purchaseData.Load(Csv("id,shopId,goodId,detail\n" + purchases));
        data->purchaseData.Init();
    }
    // A purchase list drawn in `level`, as a level's creation draws it.
    std::vector<int> DrawnIds(int level, unsigned seed = 1) {
        // Level and seed must be in place before the component is added, since adding it is what
        // draws the list.
        engine::KeyValueStore::Main().SetInt(DEF::Level, level);
        engine::Random::Seed(seed);
        engine::GameObject* holder = engine::World::Get().CreateObject("List");
        std::vector<int> ids;
        // Only the ids are copied out, so the result stays valid after the list's object is
        // destroyed below.
        for (const PurchaseItem* item : holder->AddComponent<PurchaseListManager>()->curlist) ids.push_back(item->id);
        engine::World::Get().Destroy(holder);
        engine::World::Get().EndFrame();
        return ids;
    }

    engine::GameObject* managers = nullptr;
    // Belongs to the managers object and must not be used once that object is destroyed.
    DatasManager* data = nullptr;
    int sink = 0;
    std::vector<std::string> logLines;
};

TEST_F(MoneyCollectionTest, APriceIsPaidOnlyWhenTheMoneyCoversItAndTheTextFollowsEveryChange) {
    struct Case {
        int money, price;
        bool paid;
        int left;
        std::string text;
    };
    // A price equal to the money is paid and leaves 0. At 101 against 100 the purchase is refused
    // and the text stays as authored. A price of 0 counts as paid, so the text is rewritten to
    // "100" although the amount is unchanged.
    for (const Case& c : {Case{100, 100, true, 0, "0"}, Case{100, 101, false, 100, "authored"},
                          Case{100, 0, true, 100, "100"}, Case{30, 12, true, 18, "18"}}) {
        auto* money = engine::World::Get().CreateObject("Money")->AddComponent<MoneyManager>();
        auto* text = engine::World::Get().CreateObject("MoneyText")->AddComponent<engine::ui::Text>();
        text->text = "authored";
        money->moneyText = text;
        // Written straight to the field, because the setter would also replace the authored text
        // that marks an untouched label.
        money->totalMoney = c.money;
        // Asking comes before buying and must not take any money; otherwise the 100 for 100 case
        // would fail its Buy.
        EXPECT_EQ(money->CanBuy(c.price), c.paid) << c.money << " for " << c.price;
        EXPECT_EQ(money->Buy(c.price), c.paid) << c.money << " for " << c.price;
        EXPECT_EQ(money->TotalMoney(), c.left) << c.money << " for " << c.price;
        EXPECT_EQ(text->text, c.text) << c.money << " for " << c.price;
        money->SetTotalMoney(7);
        EXPECT_EQ(text->text, "7");
        engine::World::Get().Destroy(money->gameObject());
        engine::World::Get().EndFrame();
    }
}

TEST_F(MoneyCollectionTest, GoodsGainedTwiceAreOneEntryCountingTwoAndEveryGainRefreshesTheLists) {
    auto* collection = managers->AddComponent<CollectionManager>();
    int refreshes = 0;
    // The callback refers to a local counter, so the listener has to be removed before the test
    // returns. The same id, built from this fixture and 1, is used for the removal.
    EventCenter::Instance().AddEventListener(DEF::Event_CollectionRefresh, ListenerId::Of(this, 1),
                                             [&] { ++refreshes; });
    const GoodData& bread = data->goodsData.Get(11);
    const GoodData& tea = data->goodsData.Get(71);
    // Bread, tea, bread gives three refreshes but two entries: good 11 counts 2 and good 71 counts
    // 1.
    for (const GoodData* good : {&bread, &tea, &bread})
        EventCenter::Instance().EventTrigger<GoodData>(DEF::Event_Collecting, *good);
    EXPECT_EQ(refreshes, 3);
    ASSERT_EQ(collection->ownObjects.size(), 2u);
    EXPECT_EQ(collection->ownObjects.at(11).number, 2);
    EXPECT_EQ(collection->ownObjects.at(11).data, &bread) << "the table's own row, not a copy";
    EXPECT_EQ(collection->ownObjects.at(71).number, 1);
    EXPECT_EQ(collection->allObjects.size(), 2u);

    // Destroyed with its level, the collection stops listening.
    engine::World::Get().Destroy(managers);
    engine::World::Get().EndFrame();
    EventCenter::Instance().EventTrigger<GoodData>(DEF::Event_Collecting, bread);
    // The refresh listener is still registered here, so a collection that still answered would
    // have raised the count to 4.
    EXPECT_EQ(refreshes, 3);
    EventCenter::Instance().RemoveEventListener(DEF::Event_CollectionRefresh, ListenerId::Of(this, 1));
}

TEST_F(MoneyCollectionTest, AnEntryIsACandidateExactlyWhenItsShopStocksItsGoodInTheStoredLevel) {
    // Shop 5 stocks good 4 in level 1 and good 7 in level 2; shop 6 stocks good 8 in both.
    UseTables("5,Florist,0;4;7;9,123\n6,Tea,0;8;8;8,123\n", "1,5,4,a\n2,5,7,b\n3,6,9,c\n");
    // Entry 1 fits level 1 and entry 2 fits level 2. Entry 3 asks shop 6 for good 9, which it
    // never stocks, so it may not appear under any seed.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        EXPECT_EQ(DrawnIds(2, seed), std::vector<int>{2}) << "the only candidate of level 2, whatever the draw";
        EXPECT_EQ(DrawnIds(1, seed), std::vector<int>{1});
    }
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(MoneyCollectionTest, TheDrawCanPickAnyCandidateAndFollowsTheSeed) {
    // Each shop stocks its own good in every level, so all three entries are candidates and the
    // seed alone decides between them.
    UseTables("1,A,0;1;1;1,123\n2,B,0;2;2;2,123\n3,C,0;3;3;3,123\n", "10,1,1,a\n20,2,2,b\n30,3,3,c\n");
    std::set<int> drawn;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::vector<int> ids = DrawnIds(1, seed);
        ASSERT_EQ(ids.size(), 1u);
        drawn.insert(ids[0]);
        EXPECT_EQ(DrawnIds(1, seed), ids) << "the same seed draws the same list";
    }
    // The set drops repeats, so equality means each of the three was drawn at least once and
    // nothing else ever was.
    EXPECT_EQ(drawn, (std::set<int>{10, 20, 30}));
}

TEST_F(MoneyCollectionTest, ARandomSequenceIsDistinctIndicesAndRefusesMoreThanThereAre) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        std::vector<int> all = PurchaseListManager::GetRandomSequence(6, 6);
        // The order is random, so the sequence is sorted first. Six sorted values equal to 0 to 5
        // prove that none repeats and none is out of range.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    EXPECT_TRUE(PurchaseListManager::GetRandomSequence(0, 0).empty());
    // Asking for two indices out of one throws, while zero out of zero above is valid and empty.
    EXPECT_THROW(PurchaseListManager::GetRandomSequence(1, 2), std::invalid_argument);
}

TEST_F(MoneyCollectionTest, FaultsInTheRowsLeaveTheListEmptyAndNameTheCell) {
    struct Case {
        std::string shops, purchases;
        int level;
        std::string line;
    };
    // In the first case the shop stocks good 1 but the entry asks for good 2. In the second, entry
    // 10 would fit, yet the unknown shop of entry 11 still empties the list. In the third, "0;1;1"
    // ends at level 2, so level 3 has no good.
    for (const Case& c : {
             Case{"1,A,0;1;1;1,123\n", "10,1,2,a\n", 1,
                  "No purchase list: level 1 offers 0 purchase entries, the list needs 1"},
             Case{"1,A,0;1;1;1,123\n", "10,1,1,a\n11,4,1,b\n", 1,
                  "No purchase list: test.csv: line 3, column shopId: no shop 4"},
             Case{"1,A,0;1;1,12\n", "10,1,1,a\n", 3,
                  "No purchase list: test.csv: line 2, column shopId: shop 1 lists no good for level 3"},
         }) {
        UseTables(c.shops, c.purchases);
        // Cleared after the tables are loaded, so the comparison below sees only what the draw
        // itself writes, which must be exactly one line.
        logLines.clear();
        EXPECT_TRUE(DrawnIds(c.level).empty()) << c.line;
        EXPECT_EQ(logLines, std::vector<std::string>{c.line});
    }
}

}  // namespace
