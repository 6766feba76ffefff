// Shops, doors and home played through the real levels: walking in and out, drying inside, buying
// with enough and with too little money, closed shops, the umbrella pose at a door, arriving home.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using level_script::kPlay;
using level_script::kStartX;
using level_script::kWalkSpeed;
using level_script::Script;
using level_script::StateAt;
using nlohmann::json;

constexpr double kDoorX = 2.0;       // the door from the shop's centre
constexpr double kRoomX = 0.4;       // where the walk in ends
constexpr double kCounterX = -1.3;   // the buying spot
constexpr double kInnerWall = 3.09;  // how far left of the centre the inside wall stops the figure

// The payloads of one event, in order.
std::vector<std::string> Payloads(const HomewardRun& run, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : run.Records("event"))
        if (e["name"] == name) out.push_back(e.value("payload", ""));
    return out;
}

int EventCount(const HomewardRun& run, const std::string& name, const std::string& payload) {
    int n = 0;
    for (const auto& p : Payloads(run, name)) n += p == payload;
    return n;
}

TEST(ShopScenario, WalkingIntoTheBakeryDriesTheFigureInsideItsWallsAndWalkingOutGivesTheStreetBack) {
    const double shop = level_script::RequireX(1, "Shop_0_Bakery");
    Script s;
    // Forward all the way: the rain soaks the figure.
    s.Hold("S", (shop + kDoorX - kStartX) / kWalkSpeed).WalkTo(shop + kDoorX).Tap("F", 1.5);
    const double inside = s.t;
    s.x = shop + kRoomX;
    s.WalkTo(shop - 6);  // towards the left wall and beyond
    const double atWall = s.t;
    s.x = shop - kInnerWall;
    s.WalkTo(shop + kDoorX).Tap("F", 3.5);
    HomewardRun run;
    run.SetInputScript(s.Text());
    ASSERT_EQ(run.Run(level_script::Args(1, s.t)), 0) << run.stderrText();

    json in = StateAt(run, inside);
    EXPECT_EQ(in["playerState"], "InShop");
    EXPECT_EQ(in["building"], "Shop_0_Bakery");
    EXPECT_GT(in["curWater"].get<double>(), 0.0) << "the figure came in wet";
    json wall = StateAt(run, atWall);
    EXPECT_GT(wall["x"].get<double>(), shop - 3.5) << "the inside wall stops the figure";
    EXPECT_LT(wall["curWater"].get<double>(), in["curWater"].get<double>()) << "the shop dries the figure";
    EXPECT_EQ(EventCount(run, "Event_EnterDoorFinish", "Shop_0_Bakery"), 1);
    EXPECT_EQ(EventCount(run, "Event_ExitDoorStart", "Shop_0_Bakery"), 1);
    bool bakeryMusic = run.HasLog("NO MUSIC:Bakery");
    for (const json& sample : run.Samples())
        bakeryMusic = bakeryMusic || sample["state"]["music"].dump().find("Music_Bakery") != std::string::npos;
    EXPECT_TRUE(bakeryMusic) << "the bakery's music is asked for";
    json out = StateAt(run, s.t);
    EXPECT_EQ(out["playerState"], "Normal");
    EXPECT_EQ(out["building"], "");
    EXPECT_LT(out["x"].get<double>(), shop + kDoorX) << "back on the street point";
    EXPECT_GT(run.FirstEventFrame("Event_ExitDoorStart"), run.FirstEventFrame("Event_EnterDoorFinish"));
}

TEST(ShopScenario, TheFlowerStallSellsDaisiesUntilTheLastCoinAndThenRefuses) {
    const double shop = level_script::RequireX(2, "Shop_2_FlowerStall");
    Script s;
    s.WalkTo(shop + kDoorX).Tap("F", 1.5);
    s.x = shop + kRoomX;
    s.WalkTo(shop + kCounterX);
    std::vector<double> after;
    for (int i = 0; i < 6; ++i) after.push_back(s.Tap("F", 0.5).t);
    HomewardRun run;
    run.SetInputScript(s.Text());
    ASSERT_EQ(run.Run(level_script::Args(2, s.t)), 0) << run.stderrText();

    // Daisies cost 20: five of them spend the 100 exactly, the sixth press finds too little.
    const int expected[] = {80, 60, 40, 20, 0, 0};
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(StateAt(run, after[i])["money"], expected[i]) << i;
    json goods = StateAt(run, s.t)["goods"];
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]["name"], "Daisies");
    EXPECT_EQ(goods[0]["number"], 5);
    EXPECT_EQ(Payloads(run, "Event_Collecting").size(), 5u);
}

TEST(ShopScenario, TheClosedGrocerOfTheSnowyDayOpensNoDoor) {
    const double shop = level_script::RequireX(3, "Shop_2_Grocer");
    Script s;
    s.WalkTo(shop + kDoorX).Tap("F", 2.0);
    HomewardRun run;
    run.SetInputScript(s.Text());
    ASSERT_EQ(run.Run(level_script::Args(3, s.t)), 0) << run.stderrText();
    EXPECT_TRUE(run.HasLog("OpenTime")) << "the closed sign is hung";
    EXPECT_TRUE(Payloads(run, "Event_EnterDoorFinish").empty());
    EXPECT_EQ(StateAt(run, s.t)["playerState"], "Normal");
    EXPECT_EQ(StateAt(run, s.t)["building"], "");
}

// Sideways poses come with the second level.
TEST(ShopScenario, AnUmbrellaHeldForwardOrSidewaysKeepsTheDoorShutUntilItIsUpAgain) {
    const double shop = level_script::RequireX(2, "Shop_1_Bakery");
    Script s;
    s.WalkTo(shop + kDoorX);
    s.Hold("S", 1.0).Wait(0.3).Tap("F", 0.5);
    const double forward = s.t;
    s.Wait(0.5).Hold("Q", 1.0).Wait(0.3).Tap("F", 0.5);
    const double sideways = s.t;
    s.Wait(0.5);
    s.Tap("W").Tap("F", 1.5);
    HomewardRun run;
    run.SetInputScript(s.Text());
    ASSERT_EQ(run.Run(level_script::Args(2, s.t)), 0) << run.stderrText();
    EXPECT_EQ(StateAt(run, forward)["umbrellaState"], "Forward");
    EXPECT_EQ(StateAt(run, forward)["playerState"], "Normal");
    EXPECT_EQ(StateAt(run, sideways)["umbrellaState"], "Left");
    EXPECT_EQ(StateAt(run, sideways)["playerState"], "Normal");
    EXPECT_EQ(StateAt(run, s.t)["building"], "Shop_1_Bakery");
    EXPECT_EQ(Payloads(run, "Event_EnterDoorFinish").size(), 1u);
}

TEST(ShopScenario, ArrivingHomeShowsTheDaysBreadAndStoresTheUntouchedUmbrella) {
    const double shop = level_script::RequireX(1, "Shop_0_Bakery");
    const double home = level_script::RequireX(1, "House_Home");
    Script s;
    s.WalkTo(shop + kDoorX).Tap("F", 1.5);
    s.x = shop + kRoomX;
    s.WalkTo(shop + kCounterX).Tap("F", 0.5);
    s.WalkTo(shop + kDoorX).Tap("F", 3.5);
    s.x = shop + kDoorX - 0.6;
    // On the way home the wall's remark stops the figure until it has been read: a press finishes
    // the typing, the next closes it.
    s.WalkTo(level_script::RequireX(1, "Wall_7") - 1.7).Tap("F", 0.2).Tap("F", 0.3);
    s.WalkTo(home + kDoorX).Tap("F", 2.5);
    HomewardRun run;
    run.SetInputScript(s.Text());
    ASSERT_EQ(run.Run(level_script::Args(1, s.t)), 0) << run.stderrText();

    json end = StateAt(run, s.t);
    EXPECT_EQ(end["building"], "House_Home");
    EXPECT_EQ(end["playerState"], "InShop");
    ASSERT_EQ(end["goods"].size(), 1u);
    EXPECT_EQ(end["goods"][0]["name"], "Baguette");
    EXPECT_GE(run.FirstEventFrame("Event_ArriveHome"), 0);
    EXPECT_TRUE(run.HasLog("1item.data.shopId")) << "the bread goes on the shelf";
    EXPECT_EQ(run.dump()["store"].value("NOT_USE_UMBRELLA", 0), 1);
}

}  // namespace
