// The real streets dressed by their level: the lamps burn from the second evening on, the wood before home
// wears snow in the snowy street only, and the ice pass follows the figure's cold there.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using nlohmann::json;
using namespace level_script;

// How many instances of prefabs whose path starts with `prefabPrefix` a level file holds.
int Instances(int level, const std::string& prefabPrefix) {
    std::ifstream in(std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Level" + std::to_string(level) + ".json");
    const json scene = json::parse(in);
    int n = 0;
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node.is_object()) {
            if (node.value("prefab", "").rfind(prefabPrefix, 0) == 0) ++n;
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value);
        }
    };
    walk(scene);
    return n;
}

struct DressingCase {
    int level;
    bool lampsBurn, snowOnTrees;
};

class DressingScenario : public ::testing::TestWithParam<DressingCase> {};

TEST_P(DressingScenario, LampsAndSnowFollowTheLevel) {
    const DressingCase c = GetParam();
    HomewardRun run;
    ASSERT_EQ(run.Run(Args(c.level, 1)), 0) << run.stderrText();
    const json state = StateAt(run, 1);
    const int lamps = Instances(c.level, "Prefab/Level/Level" + std::to_string(c.level) + "/StreetLamp");
    const int forest = Instances(c.level, "Prefab/Level/Forest/") - 1;  // all but the guide board
    ASSERT_GT(lamps, 0);
    ASSERT_GT(forest, 0);
    EXPECT_EQ(state["streetLightsOn"].get<int>(), c.lampsBurn ? lamps : 0);
    EXPECT_EQ(state["forestSnow"].get<int>(), c.snowOnTrees ? forest : 0);
    EXPECT_EQ(run.HasLog("Current intensity: " + std::to_string(lamps)), c.lampsBurn);
}

INSTANTIATE_TEST_SUITE_P(Streets, DressingScenario,
                         ::testing::Values(DressingCase{1, false, false}, DressingCase{2, true, false},
                                           DressingCase{3, true, true}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST(DressingScenarioIce, TheIcePassGrowsWithTheCold) {
    HomewardRun run;
    ASSERT_EQ(run.Run(Args(3, 20)), 0) << run.stderrText();
    const json early = StateAt(run, kPlay), late = StateAt(run, 20);
    EXPECT_GT(late["curFreezingValue"].get<double>(), early["curFreezingValue"].get<double>());
    EXPECT_GT(late["icePass"].get<double>(), early["icePass"].get<double>());
    EXPECT_NEAR(late["icePass"].get<double>(), late["curFreezingValue"].get<double>() / 3, 0.01)
        << "the pass is as strong as the figure is frozen, out of the meter's capacity";
}

}  // namespace
