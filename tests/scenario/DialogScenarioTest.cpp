// A talking wall played through the real first street: walking up to it opens the figure's remark in a
// speech bubble that types itself out while the game waits, a press finishes the typing, the next
// closes it and the walk goes on; every visit to the wall brings the remark again.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using nlohmann::json;
using namespace level_script;

// The wall's field starts here, left of its middle, for a figure walking in from the left.
constexpr double kFieldEdgeX = -1.7;

std::string Press(double t) { return Lines({{t, "key down F"}, {t + 0.05, "key up F"}}); }

int Count(const HomewardRun& run, const std::string& event) {
    int n = 0;
    for (const auto& name : run.EventNames()) n += name == event;
    return n;
}

bool DialogShown(const json& state) {
    for (const auto& p : state["panels"])
        if (p == "Panel_Dialog") return true;
    return false;
}

// When the figure, walking right from the bus, reaches the field of the first street's wall by home.
double ReachWall() {
    const double edge = *ObjectX(1, "Wall_7") + kFieldEdgeX;
    return kPlay + (edge - *ObjectX(1, "Player")) / kWalkSpeed;
}

struct Line {
    const char* language;
    const char* text;
};

class WallRemark : public ::testing::TestWithParam<Line> {};

TEST_P(WallRemark, TypesItselfOutWhileTheGameWaitsAndAPressCloses) {
    const double reach = ReachWall();
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"}, {reach + 0.1, "key up D"}}) + Press(reach + 3));
    ASSERT_EQ(run.Run(Args(1, reach + 5) + " --language " + GetParam().language), 0) << run.stderrText();

    const json typing = StateAtRealTime(run, reach + 0.3);
    ASSERT_TRUE(DialogShown(typing)) << typing["panels"];
    const std::string partial = typing["dialog"];
    const std::string full = GetParam().text;
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), full.size());
    EXPECT_EQ(full.rfind(partial, 0), 0u) << partial << " is how the line starts";
    EXPECT_EQ(typing["timeScale"], 0);

    const json typed = StateAtRealTime(run, reach + 2.9);
    EXPECT_EQ(typed["dialog"], full);
    EXPECT_NEAR(typed["x"].get<double>(), typing["x"].get<double>(), 1e-6) << "the figure waits";

    const json after = StateAtRealTime(run, reach + 4.5);
    EXPECT_FALSE(DialogShown(after));
    EXPECT_EQ(after["timeScale"], 1);
    EXPECT_EQ(Count(run, "Event_DialogEnd"), 1);
    EXPECT_TRUE(run.HasLog("Panel_Dialog Update"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WallRemark,
                         ::testing::Values(Line{"en",
                                                "A sunny beach… one day I'll take my umbrella there, for the sun."},
                                           Line{"zh", "阳光沙滩……总有一天，我要带着伞去那里遮太阳。"},
                                           Line{"ja", "晴れた海……いつか、この傘で日差しをよけに行こう。"}),
                         [](const auto& param) { return std::string(param.param.language); });

TEST(WallRemarkScenario, APressWhileTypingShowsTheWholeLineAndTheNextOneCloses) {
    const double reach = ReachWall();
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"}, {reach + 0.1, "key up D"}}) + Press(reach + 0.4) +
                       Press(reach + 1.0));
    ASSERT_EQ(run.Run(Args(1, reach + 3) + " --language en"), 0) << run.stderrText();
    const json skipped = StateAtRealTime(run, reach + 0.6);
    ASSERT_TRUE(DialogShown(skipped));
    EXPECT_EQ(skipped["dialog"], "A sunny beach… one day I'll take my umbrella there, for the sun.");
    EXPECT_FALSE(DialogShown(StateAtRealTime(run, reach + 1.3)));
    EXPECT_EQ(Count(run, "Event_DialogEnd"), 1);
}

// Out of the wall's field and back in again: the remark comes twice, once per visit.
TEST(WallRemarkScenario, WalkingIntoTheWallTwiceBringsTheRemarkTwice) {
    const double reach = ReachWall();
    const double closed = reach + 3;
    const double back = closed + 0.5, again = back + 1.2;
    HomewardRun run;
    run.SetInputScript(
        Lines({{kPlay, "key down D"}, {reach + 0.1, "key up D"}}) + Press(closed) +
        Lines({{back, "key down A"}, {back + 1, "key up A"}, {again, "key down D"}, {again + 1.5, "key up D"}}) +
        Press(again + 4));
    ASSERT_EQ(run.Run(Args(1, again + 6) + " --language en"), 0) << run.stderrText();
    EXPECT_FALSE(DialogShown(StateAtRealTime(run, again - 0.1))) << "out of the field, no remark";
    const json second = StateAtRealTime(run, again + 2.5);
    ASSERT_TRUE(DialogShown(second)) << second["panels"];
    EXPECT_NE(second["dialog"], "");
    EXPECT_FALSE(DialogShown(StateAtRealTime(run, again + 5)));
    EXPECT_EQ(Count(run, "Event_DialogEnd"), 2);
}

}  // namespace
