// Each level starts with its money, nothing owned and a purchase list drawn from its open shops.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/data/CsvTable.h"
#include "tests/scenario/HomewardRun.h"

namespace {

// The levels in which a shop is open, from the shipped shop table.
std::string OpenLevels(int shopId) {
    // Read from the table itself, so a change to a shop's levels needs no change here.
    auto shops = engine::CsvTable::Read(std::string(HOMEWARD_SOURCE_ASSETS) + "/Tables/ShopsData.csv");
    for (size_t r = 0; r < shops.rowCount(); ++r)
        if (shops.Cell(r, "id") == std::to_string(shopId)) return shops.Cell(r, "openLevel");
    return "";
}

// Gives the shop that sells a purchase entry, or 0 when no row has that id.
int ShopOf(int purchaseId) {
    auto rows = engine::CsvTable::Read(std::string(HOMEWARD_SOURCE_ASSETS) + "/Tables/PurchaseData.csv");
    for (size_t r = 0; r < rows.rowCount(); ++r)
        if (rows.Cell(r, "id") == std::to_string(purchaseId)) return std::stoi(rows.Cell(r, "shopId"));
    return 0;
}

TEST(MoneyScenario, EveryLevelStartsWithItsMoneyAnEmptyBagAndOneEntryFromAnOpenShop) {
    for (int level = 1; level <= 3; ++level) {
        // Collects the entries drawn over six seeds, to be compared once they have all run.
        std::set<int> drawn;
        for (int seed = 1; seed <= 6; ++seed) {
            // Twenty frames are enough, as only the starting state is read.
            HomewardRun run;
            const std::string name = "Level" + std::to_string(level);
            ASSERT_EQ(run.Run("--scene " + name + " --frames 20 --seed " + std::to_string(seed)), 0)
                << run.stderrText();
            const auto& state = run.dump().at("state");
            EXPECT_EQ(state.at("money"), 100) << name;
            EXPECT_TRUE(state.at("goods").empty()) << name;
            const auto& list = state.at("purchases");
            // Asserted, because the next lines read the first entry.
            ASSERT_EQ(list.size(), 1u) << name;
            EXPECT_EQ(list[0].at("done"), false);
            const int id = list[0].at("id");
            // Follows the entry to its shop and from there to the shop's levels, which must
            // include this one.
            EXPECT_NE(OpenLevels(ShopOf(id)).find(std::to_string(level)), std::string::npos)
                << name << " asks for entry " << id;
            drawn.insert(id);
            EXPECT_FALSE(run.HasLog("No purchase list")) << name;
        }
        // One entry for all six seeds would mean that the seed has no effect on the draw.
        EXPECT_GT(drawn.size(), 1u) << "the list is drawn anew per run, level " << level;
    }
}

}  // namespace
