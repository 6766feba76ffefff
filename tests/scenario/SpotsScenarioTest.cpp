// The rest spots of the streets played through the real levels: benches, drying boxes and their prompts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using nlohmann::json;
using namespace level_script;

// Seconds of walking right from the start until the figure stands at `spot`'s x.
double WalkTo(int level, const std::string& spot) {
    // Distance over speed gives a duration, not a moment: callers add kPlay, when the D key goes
    // down, to get the time at which to release it.
    return (*ObjectX(level, spot) - *ObjectX(level, "Player")) / kWalkSpeed;
}

// One tap of F, held for 0.05 s. The result is script text, so taps can be appended to other lines
// in the order of their times.
std::string Press(double t) { return Lines({{t, "key down F"}, {t + 0.05, "key up F"}}); }

// Counts exact matches of the name, so a test can require that an event came once and was not
// repeated.
int Count(const HomewardRun& run, const std::string& event) {
    int n = 0;
    for (const auto& name : run.EventNames()) n += name == event;
    return n;
}

// Walks to the level's first bench, sits down, stays seated for `seated` seconds and stands up.
struct BenchVisit {
    int level;
    // Moments on the script's clock, in seconds: D is released at `at`, the first tap of F comes
    // at `sit` and the second at `stand`.
    double at, sit, stand;
    HomewardRun run;

    // The whole script is fixed here, before Play. With `seated` 4 the figure stops at `at`, sits
    // at `at` + 0.5 and stands up at `at` + 4.5; the half second lies between letting go of the
    // key and the first tap.
    BenchVisit(int level_, const std::string& bench, double seated) : level(level_) {
        at = kPlay + WalkTo(level, bench);
        sit = at + 0.5;
        stand = sit + seated;
        run.SetInputScript(Lines({{kPlay, "key down D"}, {at, "key up D"}}) + Press(sit) + Press(stand));
    }
    // Runs 1.5 s past the second tap so that the state after standing up can still be sampled, as
    // at `stand` + 1.4.
    int Play() { return run.Run(Args(level, stand + 1.5)); }
};

TEST(SpotsScenario, ABenchSeatsAndShieldsTheFigureUntilItStandsUp) {
    BenchVisit visit(1, "Bench_0", 4);
    ASSERT_EQ(visit.Play(), 0) << visit.run.stderrText();
    // Taken 0.1 s ahead of the tap, when the figure has already stopped at the bench but has not
    // sat down.
    json before = StateAt(visit.run, visit.sit - 0.1);
    ASSERT_EQ(before["playerState"], "Normal");
    EXPECT_FALSE(before["haveProtect"].get<bool>());
    // The fallback "none" turns a missing prompt into a failed comparison that shows both values.
    EXPECT_EQ(before["prompts"].value("Bench_0/TipIcon", "none"), "Images/Player/Player_BreakHint_Keyboard");

    json seated = StateAt(visit.run, visit.stand - 0.1);
    EXPECT_EQ(seated["playerState"], "OnBench");
    EXPECT_TRUE(seated["haveProtect"].get<bool>()) << "a bench shelters a figure whose umbrella works";
    EXPECT_FALSE(seated["prompts"].contains("Bench_0/TipIcon")) << "no prompt while seated";
    EXPECT_EQ(Count(visit.run, "Event_EnterBenchFinish"), 1);
    EXPECT_EQ(visit.run.dump()["store"].value("BENCH_NUMBER", 0), 1);

    json after = StateAt(visit.run, visit.stand + 1.4);
    EXPECT_EQ(after["playerState"], "Normal");
    EXPECT_FALSE(after["haveProtect"].get<bool>());
    EXPECT_TRUE(visit.run.HasLog("InputManager.Instance.GetKeyDown_Interactive()"));
    EXPECT_EQ(after["prompts"].value("Bench_0/TipIcon", "none"), "Images/Player/Player_BreakHint_Keyboard");
}

TEST(SpotsScenario, SeatedInTheSnowTheFigureKeepsGettingColdThoughSheltered) {
    BenchVisit visit(3, "Bench_1", 6);
    ASSERT_EQ(visit.Play(), 0) << visit.run.stderrText();
    // The two samples lie 4.4 s apart, at `sit` + 1.5 and `sit` + 5.9, both while seated. The cold
    // must grow by more than 0.01 between them, so a value that merely holds steady fails.
    json early = StateAt(visit.run, visit.sit + 1.5);
    json late = StateAt(visit.run, visit.stand - 0.1);
    ASSERT_EQ(early["playerState"], "OnBench");
    ASSERT_EQ(late["playerState"], "OnBench");
    EXPECT_TRUE(late["haveProtect"].get<bool>());
    EXPECT_GT(late["curFreezingValue"].get<double>(), early["curFreezingValue"].get<double>() + 0.01);
}

TEST(SpotsScenario, ADryingBoxTakesTheFigureInAndLetsItOut) {
    // Releases the key 0.3 s of walking before the box's x, so the figure stops short of its
    // centre.
    const double at = kPlay + WalkTo(1, "DryingBox_3") - 0.3;
    // The second tap comes 6 s after the first, and the run goes on for 4 s more, which leaves
    // room for the way out before the sample at `out` + 3.9.
    const double in = at + 0.5, out = in + 6;
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"}, {at, "key up D"}}) + Press(in) + Press(out));
    ASSERT_EQ(run.Run(Args(1, out + 4)), 0) << run.stderrText();

    json outside = StateAt(run, in - 0.1);
    // The box has one icon for each direction: Recover shows while the figure is outside, Exit
    // while it is inside, and the two must not show together.
    EXPECT_TRUE(outside["prompts"].contains("DryingBox_3/OpenIcon_Recover"));
    EXPECT_FALSE(outside["prompts"].contains("DryingBox_3/OpenIcon_Exit"));

    json inside = StateAt(run, out - 0.1);
    EXPECT_EQ(inside["playerState"], "InDryingBox");
    EXPECT_TRUE(inside["haveProtect"].get<bool>());
    EXPECT_TRUE(inside["prompts"].contains("DryingBox_3/OpenIcon_Exit")) << inside["prompts"].dump();
    EXPECT_FALSE(inside["prompts"].contains("DryingBox_3/OpenIcon_Recover"));
    EXPECT_EQ(Count(run, "Event_EnterDryingBoxFinish"), 1);

    EXPECT_TRUE(run.HasLog(" new EventQuene_ExitDryingBox"));
    EXPECT_EQ(Count(run, "Event_ExitDryingBoxFinish"), 1);
    json left = StateAt(run, out + 3.9);
    EXPECT_EQ(left["playerState"], "Normal");
    EXPECT_FALSE(left["haveProtect"].get<bool>());
}

struct PromptCase {
    // Also becomes the suffix of the test's name, so it must be unique among the cases and hold
    // only letters, digits or underscores.
    const char* name;
    const char* pad;  // "pad connect" argument, or "" to stay on the keyboard
    // The ending of the expected picture's path, after "Player_BreakHint_".
    const char* picture;
};

class SpotPrompts : public ::testing::TestWithParam<PromptCase> {};

// The figure walks up on the keyboard; picking up a pad at the bench swaps the prompt's button.
TEST_P(SpotPrompts, ABenchPromptShowsTheButtonOfTheDeviceInUse) {
    const PromptCase& c = GetParam();
    const double at = kPlay + WalkTo(1, "Bench_0");
    const double pick = at + 0.5;
    std::string script = Lines({{kPlay, "key down D"}, {at, "key up D"}});
    // Looks at the first character, so the keyboard case adds no lines. For a pad, the stick is
    // pushed and released after connecting, so the pad has given input by the time the prompt is
    // sampled at `pick` + 0.3.
    if (*c.pad)
        script += Lines({{pick, std::string("pad connect ") + c.pad},
                         {pick + 0.1, "pad axis righty 1"},
                         {pick + 0.2, "pad axis righty 0"}});
    HomewardRun run;
    run.SetInputScript(script);
    ASSERT_EQ(run.Run(Args(1, pick + 1)), 0) << run.stderrText();
    // Holds in every case, since no pad is connected before `pick`; it shows that a later change
    // of picture comes from the pad.
    EXPECT_EQ(StateAt(run, pick - 0.1)["prompts"].value("Bench_0/TipIcon", "none"),
              "Images/Player/Player_BreakHint_Keyboard");
    json state = StateAt(run, pick + 0.3);
    EXPECT_EQ(state["prompts"].value("Bench_0/TipIcon", "none"),
              std::string("Images/Player/Player_BreakHint_") + c.picture)
        << state["prompts"].dump();
}

INSTANTIATE_TEST_SUITE_P(Devices, SpotPrompts,
                         ::testing::Values(PromptCase{"Keyboard", "", "Keyboard"},
                                           PromptCase{"PlayStation", "ps", "PlayStation"},
                                           PromptCase{"Xbox", "xbox", "Xbox"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
