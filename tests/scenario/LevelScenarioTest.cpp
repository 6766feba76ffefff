// The levels played headless through input scripts: what a player does, read back from the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using nlohmann::json;
using namespace level_script;

// Two script lines, each ending in a newline, so results can be joined with + to other script
// text. Press(5, "F") gives "5 key down F" and "5.05 key up F"; the short hold makes it a tap and
// not a held key.
std::string Press(double t, const std::string& key) {
    std::ostringstream out;
    out << t << " key down " << key << "\n" << t + 0.05 << " key up " << key << "\n";
    return out.str();
}

// The parameter is the level number; it picks the scene through Args and, in the tests below, the
// poses and rates to expect.
class LevelScenario : public ::testing::TestWithParam<int> {};

// Counts the start events over twenty seconds, so a second handover long after the intro would
// show too. The flag is read on both sides of the handover: still false at 1 s, true at kPlay, the
// moment from which the other scripts send their keys.
TEST_P(LevelScenario, TheIntroHandsOverControlOnce) {
    HomewardRun run;
    ASSERT_EQ(run.Run(Args(GetParam(), 20)), 0) << run.stderrText();
    int starts = 0;
    for (const auto& name : run.EventNames()) starts += name == "Event_GameControlStart";
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(StateAt(run, 1.0)["gameControlStart"].get<bool>());
    EXPECT_TRUE(StateAt(run, kPlay)["gameControlStart"].get<bool>());
    EXPECT_EQ(StateAt(run, kPlay)["playerState"], "Normal");
    EXPECT_EQ(run.dump()["store"]["Level"], GetParam());
}

// One run covers walking and poses. The keys follow each other with half-second gaps, so no pose
// overlaps another and each sample can be put down to one key.
TEST_P(LevelScenario, TheFigureWalksMirrorsAndTakesThePosesOfItsLevel) {
    const int level = GetParam();
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"},
                              {kPlay + 2, "key up D"},
                              {kPlay + 2.5, "key down A"},
                              {kPlay + 3.5, "key up A"},
                              {kPlay + 4, "key down S"},
                              {kPlay + 4.5, "key up S"},
                              {kPlay + 5, "key down Q"},
                              {kPlay + 5.5, "key up Q"},
                              {kPlay + 6, "key down T"},
                              {kPlay + 6.5, "key up T"}}));
    ASSERT_EQ(run.Run(Args(level, kPlay + 7.5)), 0) << run.stderrText();

    // Positions are read a tenth of a second after each key goes up, so the whole walk is in the
    // difference.
    double start = StateAt(run, kPlay)["x"];
    double right = StateAt(run, kPlay + 2.1)["x"];
    double left = StateAt(run, kPlay + 3.6)["x"];
    // Two seconds of D should give 2 * 3 = 6 units to the right, one second of A 3 units back. The
    // tolerance of 0.5 is about a sixth of a second of walking.
    EXPECT_NEAR(right - start, 2 * kWalkSpeed, 0.5);
    EXPECT_NEAR(left - right, -kWalkSpeed, 0.5);
    // Only the sign of flip is checked, in the middle of each walk: positive while going right,
    // negative while going left.
    EXPECT_GT(StateAt(run, kPlay + 1)["flip"].get<double>(), 0);
    EXPECT_LT(StateAt(run, kPlay + 3)["flip"].get<double>(), 0);

    // The first sample falls 0.2 s before S is released, the second 0.3 s after it.
    EXPECT_EQ(StateAt(run, kPlay + 4.3)["umbrellaState"], "Forward");
    EXPECT_EQ(StateAt(run, kPlay + 4.8)["umbrellaState"], "Up") << "a lowered pose ends with its key";
    // Q has no effect in level 1. In the other levels either side is accepted, as the name of the
    // pose depends on which way the figure faces, and it last walked left.
    std::string sideways = StateAt(run, kPlay + 5.3)["umbrellaState"];
    if (level == 1) EXPECT_EQ(sideways, "Up");
    else EXPECT_TRUE(sideways == "Left" || sideways == "Right") << sideways;
    // T gives a pose of its own only in level 3; elsewhere the umbrella stays up while the key is
    // held.
    EXPECT_EQ(StateAt(run, kPlay + 6.3)["umbrellaState"], level == 3 ? "Rotate" : "Up");
}

// S is pressed at kPlay and never released, so the failure time depends on the rain rate alone. At
// 0.15 a second it is due after 1 / 0.15 = 6.67 s, at 0.25 in level 2 after 4 s; the run goes on
// two seconds longer to catch a late one.
TEST_P(LevelScenario, HoldingTheUmbrellaLowInTheOpenFailsAfterTheRainRate) {
    const int level = GetParam();
    const double rainRate = level == 2 ? 0.25 : 0.15;
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down S"}}));
    ASSERT_EQ(run.Run(Args(level, kPlay + 1 / rainRate + 2)), 0) << run.stderrText();
    // Asserted first because the timing below means nothing for a figure that begins under a roof,
    // where the water would not rise.
    ASSERT_FALSE(StateAt(run, kPlay + 0.2)["inRoof"].get<bool>()) << "the figure must start in the open";
    ASSERT_TRUE(StateAt(run, kPlay + 0.2)["inPonding"].get<bool>());
    // Stays at -1 when no game-over event is recorded, which then fails the comparison below.
    double failedAt = -1;
    for (const auto& e : run.Records("event"))
        if (e["name"] == "Event_GameOver") failedAt = e["t"].get<double>();
    // Exposed from the first frame the pose is down, so the meter passes its capacity 1/rate later.
    EXPECT_NEAR(failedAt, kPlay + 1 / rainRate, 0.1);
    EXPECT_TRUE(run.dump()["state"]["gameOver"].get<bool>());
    EXPECT_EQ(run.dump()["state"]["timeScale"], 0.0) << "the game-over screen pauses the game";
}

// The counterpart of the test above: the same lowered pose, held longer than it takes to fail in
// the open, but under a shelter.
TEST_P(LevelScenario, ARoofShieldsALoweredUmbrella) {
    const int level = GetParam();
    auto roof = ObjectX(level, "Shelter_0");
    auto start = ObjectX(level, "Player");
    ASSERT_TRUE(roof && start);
    // Turns distance into seconds of holding D, so it needs the shelter to stand to the right of
    // the player's start. A shelter 12 units away would take 4 s.
    const double walk = (*roof - *start) / kWalkSpeed;
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"}, {kPlay + walk, "key up D"}, {kPlay + walk + 0.2, "key down S"}}));
    // Well over the 6.67 s or 4 s that end the run in the open, so lasting this long shows the
    // roof at work.
    const double hold = 12;
    ASSERT_EQ(run.Run(Args(level, kPlay + walk + 0.2 + hold)), 0) << run.stderrText();
    json under = StateAt(run, kPlay + walk + 1);
    EXPECT_TRUE(under["inRoof"].get<bool>()) << under.dump();
    EXPECT_EQ(under["umbrellaState"], "Forward");
    EXPECT_FALSE(under["inPonding"].get<bool>());
    // Read 0.8 s after the umbrella went down and compared with the end of the run, 11.2 s later.
    // The values must be equal, as under a roof no water at all is added.
    double before = under["curWater"];
    EXPECT_DOUBLE_EQ(run.dump()["state"]["curWater"].get<double>(), before);
    EXPECT_FALSE(run.dump()["state"]["gameOver"].get<bool>());
}

// Runs the TEST_P cases above once for each of the three levels. The lambda makes the suffix
// Level1 to Level3; gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Levels, LevelScenario, ::testing::Values(1, 2, 3),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

// The script walks to the checkpoint, uses it with F, lowers the umbrella until the meter is full,
// then presses F twice on the game-over screen. The checks then follow the trace in that order:
// repair, failure, reload, and the state after the restart.
TEST(LevelRestartScenario, AFailurePastACheckpointRestartsThereWithoutTheIntro) {
    auto point = ObjectX(1, "UmbrellaRecoveryPoint_1");
    auto start = ObjectX(1, "Player");
    ASSERT_TRUE(point && start);
    const double walk = (*point - *start) / kWalkSpeed;
    const double atPoint = kPlay + walk;
    const double lower = atPoint + 10;             // the repair sequence is over by then
    const double failed = lower + 1 / 0.15 + 0.5;  // the meter has passed its capacity
    std::string script = Lines({{kPlay, "key down D"}, {atPoint, "key up D"}}) + Press(atPoint + 0.5, "F") +
                         Lines({{lower, "key down S"}, {failed + 1, "key up S"}}) + Press(failed + 2, "F") +
                         Press(failed + 3, "F");
    HomewardRun run;
    run.SetInputScript(script);
    // Game time stands still on the game-over screen, so the budget is counted in unscaled frames.
    ASSERT_EQ(run.Run("--scene Level1 --frames " + std::to_string(int((failed + 6) * 60)) + " --sample-every 6"), 0)
        << run.stderrText();

    // Read just before the umbrella goes down: the checkpoint is set and the repair sequence has
    // ended. The sample between them lies one second after the F press, while the sequence still
    // runs.
    EXPECT_EQ(StateAt(run, lower - 0.5)["checkpoint"], 1) << "using the checkpoint makes it the current one";
    EXPECT_EQ(StateAt(run, atPoint + 1.5)["sequence"], "EventQuene_UmbrellaRecoveryPoint") << "the repair is under way";
    EXPECT_EQ(StateAt(run, lower - 0.5)["sequence"], "");
    int sections = 0;
    // Counting stops at the first player-state event, so traffic started later, above all by the
    // reload, is not added to the one start expected from the walk.
    for (const auto& e : run.Records("event")) {
        if (e["name"] == "Event_PlayerState") break;
        sections += e["name"] == "Event_VehicleGenerate";
    }
    EXPECT_EQ(sections, 1) << "walking past the first section marker starts its traffic once";
    bool sequenceReported = false;
    for (const auto& e : run.Records("event"))
        sequenceReported |= e["name"] == "Event_PlayerState" && e["payload"] != "";
    EXPECT_TRUE(sequenceReported);
    // Two scene records mean one first load and one reload. It is an assertion because the next
    // line reads the second record.
    ASSERT_EQ(run.Records("scene").size(), 2u) << "the second press on the game-over screen reloads the level";
    long long reload = run.Records("scene")[1]["frame"];
    // Frame of the first event of each kind at or after the reload; -1 means none was found.
    // Earlier events belong to the first attempt and are skipped.
    long long vehicles = -1, control = -1;
    for (const auto& e : run.Records("event")) {
        if (e["frame"].get<long long>() < reload) continue;
        if (e["name"] == "Event_VehicleGenerate" && vehicles < 0) vehicles = e["frame"];
        if (e["name"] == "Event_GameControlStart" && control < 0) control = e["frame"];
    }
    // Without these two checks a missing event, still -1, would pass the upper bounds below.
    ASSERT_GE(vehicles, 0);
    ASSERT_GE(control, 0);
    EXPECT_LE(vehicles, control) << "traffic for the section starts before control";
    // With the intro played again, control would come seconds later, not within two frames.
    EXPECT_LE(control - reload, 2) << "no bus intro after a restart at a checkpoint";
    json after = run.dump()["state"];
    EXPECT_NEAR(after["x"].get<double>(), *point, 1.5);
    EXPECT_FALSE(after["gameOver"].get<bool>());
    EXPECT_EQ(after["timeScale"], 1.0);
    EXPECT_DOUBLE_EQ(after["curWater"].get<double>(), 0.0) << "a restart starts dry";
}

TEST(LevelColdScenario, FiftySecondsOfColdFreezeTheFigureAndSixteenPressesFreeIt) {
    std::string script;
    // 3 / 0.06 is the fifty seconds of the test's name, counted from 4.45. With one second added,
    // frozenBy is 55.45 and the freeze itself is expected near 54.45.
    const double frozenBy = 4.45 + 3 / 0.06 + 1;
    // The sixteen taps come 0.2 s apart, the first at 56.45 and the last at 59.45. Each lasts 0.05
    // s, so a key is up again before the next one goes down.
    for (int i = 0; i < 16; ++i) script += Press(frozenBy + 1 + 0.2 * i, "F");
    HomewardRun run;
    run.SetInputScript(script);
    ASSERT_EQ(run.Run(Args(3, frozenBy + 5)), 0) << run.stderrText();
    double frozeAt = -1;
    // Keeps the time of the first frozen sample only; the later ones find frozeAt already set.
    for (const auto& s : run.Samples())
        if (frozeAt < 0 && s["state"]["freezingState"] == "Freezing") frozeAt = s["t"];
    EXPECT_NEAR(frozeAt, frozenBy - 1, 0.6);
    EXPECT_EQ(StateAt(run, frozenBy + 1 + 0.2 * 14)["freezingState"], "Freezing") << "fifteen presses are not enough";
    // The run ends one second after the last tap, so the figure is free and the cold has had
    // little time to build up again.
    json freed = run.dump()["state"];
    EXPECT_EQ(freed["freezingState"], "Accumulate");
    EXPECT_LT(freed["curFreezingValue"].get<double>(), 0.5);
}

// Level 3 is left alone until 15 s to gather some cold, then T is held for one second.
TEST(LevelColdScenario, TwirlingTheUmbrellaThaws) {
    HomewardRun run;
    run.SetInputScript(Lines({{15, "key down T"}, {16, "key up T"}}));
    ASSERT_EQ(run.Run(Args(3, 17)), 0) << run.stderrText();
    double before = StateAt(run, 15)["curFreezingValue"];
    json twirling = StateAt(run, 15.9);
    // More than 0.5 must be there to begin with, so that the drop of 0.45 expected below does not
    // end at zero and hide the rate.
    EXPECT_GT(before, 0.5);
    EXPECT_EQ(twirling["freezingState"], "Unfreezing");
    // At 0.9 s into the twirl, a thaw of 0.5 a second has taken off 0.45.
    EXPECT_NEAR(twirling["curFreezingValue"].get<double>(), before - 0.5 * 0.9, 0.1);
    EXPECT_EQ(run.dump()["state"]["freezingState"], "Accumulate") << "releasing the twirl stops the thaw";
    // The same value must stay at exactly zero in the other two levels.
    for (int level : {1, 2}) {
        HomewardRun warm;
        ASSERT_EQ(warm.Run(Args(level, 12)), 0);
        EXPECT_EQ(warm.dump()["state"]["curFreezingValue"], 0.0) << "only level 3 is cold";
    }
}

TEST(LevelTouchScenario, TheJoysticksDriveWalkingAndPoses) {
    // Centres of the move joystick (bottom left) and the umbrella joystick (bottom right) at 1920x1080.
    HomewardRun run;
    // Finger 0 lands on the middle of its stick and slides 150 pixels right; finger 1 slides 130
    // pixels down, y being counted from the top. The slides come after the touch, as it is the
    // distance from the middle that steers.
    run.SetInputScript(Lines({{kPlay, "touch down 0 230 745"},
                              {kPlay + 0.1, "touch move 0 380 745"},
                              {kPlay + 2, "touch up 0 380 745"},
                              {kPlay + 3, "touch down 1 1690 820"},
                              {kPlay + 3.1, "touch move 1 1690 950"},
                              {kPlay + 4, "touch up 1 1690 950"}}));
    ASSERT_EQ(run.Run(Args(1, kPlay + 5) + " --touch"), 0) << run.stderrText();
    double start = StateAt(run, kPlay)["x"];
    double walked = StateAt(run, kPlay + 2.5)["x"];
    // The drag lasts 1.9 s, which at full speed is 5.7 units. Asking for more than 3 proves the
    // walk without fixing the exact speed.
    EXPECT_GT(walked - start, 3.0);
    EXPECT_EQ(StateAt(run, kPlay + 3.6)["umbrellaState"], "Forward");
    EXPECT_EQ(StateAt(run, kPlay + 4.6)["umbrellaState"], "Up");
}

TEST(LevelPadScenario, APlayStationPadWalksTheFigureAndLowersTheUmbrella) {
    HomewardRun run;
    // The pad is connected during the intro, so it is known by the time control starts. An axis is
    // set to 1 and later back to 0, which plays the part of letting the stick go.
    run.SetInputScript(Lines({{1, "pad connect ps"},
                              {kPlay, "pad axis leftx 1"},
                              {kPlay + 2, "pad axis leftx 0"},
                              {kPlay + 2.5, "pad axis righty 1"},
                              {kPlay + 3.5, "pad axis righty 0"}}));
    ASSERT_EQ(run.Run(Args(1, kPlay + 4.5)), 0) << run.stderrText();
    // The same 6 units in two seconds, with the same tolerance, as for the D key.
    EXPECT_NEAR(StateAt(run, kPlay + 2.1)["x"].get<double>() - StateAt(run, kPlay)["x"].get<double>(), 2 * kWalkSpeed,
                0.5);
    EXPECT_EQ(StateAt(run, kPlay + 3)["umbrellaState"], "Forward") << "the right stick pulled down holds it low";
    EXPECT_EQ(run.dump()["state"]["umbrellaState"], "Up");
    EXPECT_GE(run.FirstEventFrame("Event_OnControllerTypeChange"), 0);
}

TEST(LevelTouchScenario, OnADesktopTheMouseDragsTheMoveJoystick) {
    HomewardRun run;
    // The pointer is put on the stick before the button goes down, then dragged 150 pixels right
    // as the finger is in the touch test. The --touch argument is what brings up the sticks.
    run.SetInputScript(Lines({{kPlay, "mouse move 230 745"},
                              {kPlay + 0.05, "mouse down left 230 745"},
                              {kPlay + 0.1, "mouse move 380 745"},
                              {kPlay + 2, "mouse up left 380 745"}}));
    ASSERT_EQ(run.Run(Args(1, kPlay + 3) + " --touch"), 0) << run.stderrText();
    EXPECT_GT(StateAt(run, kPlay + 2.5)["x"].get<double>() - StateAt(run, kPlay)["x"].get<double>(), 3.0);
}

}  // namespace
