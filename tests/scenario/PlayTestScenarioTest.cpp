// What a new player ran into, played through the real levels and read back from the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using nlohmann::json;
using namespace level_script;

// Walks to checkpoint 1 of `level` and uses it; returns the game time at which the repair is over.
double UseFirstCheckpoint(int level, std::string& script) {
    // Both objects must be in the level, as the results are used unchecked, and the checkpoint
    // must lie to the right, since only D is held.
    const double walk = (*ObjectX(level, "UmbrellaRecoveryPoint_1") - *ObjectX(level, "Player")) / kWalkSpeed;
    const double at = kPlay + walk;
    script += Lines({{kPlay, "key down D"}, {at, "key up D"}, {at + 0.5, "key down F"}, {at + 0.55, "key up F"}});
    // F goes down half a second after arrival, which leaves 8.5 s for the repair sequence.
    return at + 9;
}

// The move stick's base is 320 wide with its pivot at the bottom-left corner; its middle at 1920x1080.
constexpr int kStickX = 230;
constexpr int kStickY = 745;

// Runs once for each direction. The finger slides 150 pixels to the side and is held there from
// 0.1 s to 1.1 s after kPlay, so the figure should cover one second of walking: 3 units, with the
// sign of the drag.
TEST(PlayTestTouch, TheWalkingStickWalksBothWays) {
    for (int towards : {-1, 1}) {
        HomewardRun run;
        const int to = kStickX + towards * 150;
        std::ostringstream script;
        script << kPlay << " touch down 0 " << kStickX << " " << kStickY << "\n"
               << kPlay + 0.1 << " touch move 0 " << to << " " << kStickY << "\n"
               << kPlay + 1.1 << " touch up 0 " << to << " " << kStickY << "\n";
        run.SetInputScript(script.str());
        ASSERT_EQ(run.Run(Args(1, kPlay + 1.5) + " --touch"), 0) << run.stderrText();
        // Read 0.2 s after the finger has left, when the figure has stopped.
        const double walked = StateAt(run, kPlay + 1.3)["x"].get<double>() - StateAt(run, kPlay)["x"].get<double>();
        EXPECT_NEAR(walked, towards * kWalkSpeed, 0.4) << "drag towards " << towards;
        EXPECT_EQ(StateAt(run, kPlay + 0.8)["flip"].get<double>() > 0, towards > 0);
    }
}

// Here the finger lands and never slides. The position is compared exactly while it is still down,
// because even a slow creep would be an error.
TEST(PlayTestTouch, ATouchOnTheStickMiddleDoesNotWalk) {
    HomewardRun run;
    std::ostringstream script;
    script << kPlay << " touch down 0 " << kStickX << " " << kStickY << "\n"
           << kPlay + 1 << " touch up 0 " << kStickX << " " << kStickY << "\n";
    run.SetInputScript(script.str());
    ASSERT_EQ(run.Run(Args(1, kPlay + 1.2) + " --touch"), 0) << run.stderrText();
    EXPECT_DOUBLE_EQ(StateAt(run, kPlay + 0.9)["x"].get<double>(), StateAt(run, kPlay)["x"].get<double>());
}

// The parameter is the level number, as level 3 takes a shorter walk than the others.
class PlayTestStreetEnds : public ::testing::TestWithParam<int> {};

// Walks into the left end, and in levels 1 and 2 then the whole way to the right end, holding the
// key longer than the distance needs. Each sample has to stay between the two markers, and the
// figure has to come to rest on them.
TEST_P(PlayTestStreetEnds, TheFigureStopsAtBothEndsOfTheStreet) {
    const int level = GetParam();
    const double left = *ObjectX(level, "StreetEnd_Left");
    const double right = *ObjectX(level, "StreetEnd_Right");
    const double start = *ObjectX(level, "Player");
    // The bus stop and the home must lie inside the ends, or the player could not reach them.
    ASSERT_LT(left, *ObjectX(level, "Shelter_BusStop"));
    ASSERT_GT(right, *ObjectX(level, "House_Home"));
    // The two extra seconds press the figure against the end; without them, stopping there could
    // be mere timing.
    const double leftFor = (start - left) / kWalkSpeed + 2;
    const double rightAt = kPlay + leftFor + 0.5;
    // The cold street freezes the figure long before home, so there only the bus-stop end is walked to.
    const bool walksHome = level != 3;
    // The three extra seconds also make up for the time the wall's remark holds the figure, 0.9 s
    // for the two lines of level 2.
    const double rightFor = walksHome ? (right - left) / kWalkSpeed + 3 : 0;
    HomewardRun run;
    // Walking home passes the street's wall, whose remark is read on the way.
    const std::string remark = walksHome ? ReadWallRemark(level, left, rightAt).presses : "";
    run.SetInputScript(Lines({{kPlay, "key down A"},
                              {kPlay + leftFor, "key up A"},
                              {rightAt, "key down D"},
                              {rightAt + rightFor, "key up D"}}) +
                       remark);
    // Without traffic and hydrants: a figure walking straight through the street would be soaked.
    std::ostringstream args;
    // Written out here because Args would name the shipped scene and not the calm copy; the
    // sampling and the seed are the same as there.
    args << CalmLevel(run, level) << " --seconds " << rightAt + rightFor + 0.5 << " --sample-every 6 --seed 3";
    ASSERT_EQ(run.Run(args.str()), 0) << run.stderrText();
    for (const auto& s : run.Samples()) {
        // Samples without a position have nothing to compare and are passed over.
        if (!s["state"].contains("x")) continue;
        const double x = s["state"]["x"];
        // The margin of 0.001 allows for rounding where the figure rests on the end.
        ASSERT_GE(x, left - 1e-3) << "t=" << s["t"];
        ASSERT_LE(x, right + 1e-3) << "t=" << s["t"];
    }
    EXPECT_NEAR(StateAt(run, kPlay + leftFor)["x"].get<double>(), left, 1e-3) << "held left, it waits at the end";
    EXPECT_LT(StateAt(run, kPlay + leftFor)["flip"].get<double>(), 0);
    if (walksHome) {
        EXPECT_NEAR(run.dump()["state"]["x"].get<double>(), right, 1e-3) << "held right past home, it waits at the end";
    }
    EXPECT_EQ(run.dump()["state"]["playerState"], "Normal");
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayTestStreetEnds, ::testing::Values(1, 2, 3),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

// Uses the checkpoint in level 2 and then holds E for half a second, to see that facing and
// umbrella still agree after the repair has moved the figure about.
TEST(PlayTestCheckpoint, AfterTheRepairTheFigureFacesTheWayItIsDrawnAndTheUmbrellaFollows) {
    std::string script;
    const double done = UseFirstCheckpoint(2, script);
    script += Lines({{done, "key down E"}, {done + 0.5, "key up E"}});
    HomewardRun run;
    run.SetInputScript(script);
    ASSERT_EQ(run.Run(Args(2, done + 1)), 0) << run.stderrText();
    // Shows that the checkpoint was really used; otherwise the checks below would pass without any
    // repair.
    ASSERT_EQ(StateAt(run, done - 1)["checkpoint"], 1);
    for (const auto& s : run.Samples()) {
        const json& st = s["state"];
        // Other player states and the intro are left out, since the two signs have to agree only
        // while the player is in control.
        if (st.value("playerState", "") != "Normal" || !st["gameControlStart"].get<bool>()) continue;
        // Compares signs, not sizes: flip is the way the figure faces, scaleX the way it is drawn.
        ASSERT_EQ(st["flip"].get<double>() > 0, st["scaleX"].get<double>() > 0) << "t=" << s["t"];
    }
    const json lowered = StateAt(run, done + 0.3);
    // E holds the umbrella out to the screen's right: the figure's own right only while it faces right.
    EXPECT_EQ(lowered["umbrellaState"], lowered["scaleX"].get<double>() > 0 ? "Right" : "Left");
}

// Counts the events of one name for each frame, with both time limits included. A frame without
// such an event has no entry, so an empty map means that none was raised.
std::map<long long, int> PerFrame(const HomewardRun& run, const std::string& name, double from, double to) {
    std::map<long long, int> count;
    for (const auto& e : run.Records("event")) {
        const double t = e["t"];
        if (e["name"] == name && t >= from && t <= to) ++count[e["frame"].get<long long>()];
    }
    return count;
}

TEST(PlayTestEvents, OnIceWithTheUmbrellaLowTheWearingHintIsRaisedOnceAFrame) {
    // Seconds of walking from the start to the first ice. D goes down 0.1 s late and is held until
    // toIce + 2, so the figure gets 1.9 s, or 5.7 units, beyond the ice object's position.
    const double toIce = (*ObjectX(3, "Ice_0") - *ObjectX(3, "Player")) / kWalkSpeed;
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down S"}, {kPlay + 0.1, "key down D"}, {kPlay + toIce + 2, "key up D"}}));
    ASSERT_EQ(run.Run(Args(3, kPlay + toIce + 2.5)), 0) << run.stderrText();
    auto frames = PerFrame(run, "Event_UmbrellaDurabilityReducing", kPlay, kPlay + toIce + 2);
    // Needed because the loop below checks nothing when the map is empty.
    ASSERT_FALSE(frames.empty()) << "the figure must have crossed the ice";
    for (const auto& [frame, n] : frames) EXPECT_EQ(n, 1) << "frame " << frame;
}

// The umbrella has taken no wear on the way to the checkpoint, so the repair changes no value, and
// no refresh event may appear between the start of play and the end of the repair.
TEST(PlayTestEvents, RepairingAWholeUmbrellaTellsTheHudNothing) {
    std::string script;
    const double done = UseFirstCheckpoint(1, script);
    HomewardRun run;
    run.SetInputScript(script);
    ASSERT_EQ(run.Run(Args(1, done)), 0) << run.stderrText();
    ASSERT_EQ(StateAt(run, done)["checkpoint"], 1) << "the checkpoint was used";
    EXPECT_TRUE(PerFrame(run, "Event_RefreshUmbrellaDurability", kPlay, done).empty());
}

// Looks for ordinary log lines in three places. Without --verbose they are missing from the error
// stream but present in the trace and in the log file of the run's store folder; with it they
// reach the error stream too.
TEST(PlayTestLog, TheTerminalShowsFaultsAndTheLogFileAndTraceKeepEverything) {
    HomewardRun quiet;
    ASSERT_EQ(quiet.Run(Args(1, 1)), 0) << quiet.stderrText();
    EXPECT_EQ(quiet.stderrText().find("umbrellaRecoveryPointIndex"), std::string::npos) << quiet.stderrText();
    EXPECT_TRUE(quiet.HasLog("-----------------  umbrellaRecoveryPointIndex allPoints.Count"));
    std::ifstream file(quiet.storeDir() / "homeward.log");
    std::stringstream kept;
    kept << file.rdbuf();
    EXPECT_NE(kept.str().find("Start OnChangeumbrellaRecoveryPointIndex"), std::string::npos);

    // A second run, as the argument applies to a whole run.
    HomewardRun verbose;
    ASSERT_EQ(verbose.Run(Args(1, 1) + " --verbose"), 0);
    EXPECT_NE(verbose.stderrText().find("Start OnChangeumbrellaRecoveryPointIndex"), std::string::npos);
}

// The run must fail, and its message must give both the name asked for and the three levels that
// could be used instead.
TEST(PlayTestRunner, AnUnknownSceneNamesTheScenesThereAre) {
    HomewardRun run;
    EXPECT_NE(run.Run("--scene NoSuchScene --frames 2"), 0);
    const std::string& err = run.stderrText();
    EXPECT_NE(err.find("NoSuchScene"), std::string::npos) << err;
    for (const char* scene : {"Level1", "Level2", "Level3"}) EXPECT_NE(err.find(scene), std::string::npos) << err;
}

// The pictures: the checkpoint prompt ("Key") and the first game-over card ("Image_PressKey").
struct DeviceCase {
    // Used as the suffix of the test's name.
    const char* name;
    // Filled in only for the pads, and the test tells a pad case by that. The text must end in a
    // newline, as the other lines are written straight after it.
    std::string setup;  // script lines before play, or
    const char* args;   // extra arguments
    // The ending of the picture's file name, which differs from device to device.
    const char* picture;
};

class PlayTestPrompts : public ::testing::TestWithParam<DeviceCase> {};

// Walks to the checkpoint and then fails the level using one device throughout, so that both
// pictures come from the same run. The prompt is read from a sample on arrival, the game-over card
// from the final state.
TEST_P(PlayTestPrompts, TheCheckpointPromptAndTheGameOverCardShowTheButtonOfTheDevice) {
    const DeviceCase& c = GetParam();
    // The same walking time for all devices, since the stick, the pad axis and the key are all
    // pushed fully to the right.
    const double walk = (*ObjectX(1, "UmbrellaRecoveryPoint_1") - *ObjectX(1, "Player")) / kWalkSpeed;
    const double at = kPlay + walk;
    const std::string picture = std::string("Images/Player/Player_BreakHint_") + c.picture;
    // The case has no field for the kind of device: touch is read from the arguments, a pad from
    // its setup lines, and what remains is the keyboard.
    const bool touch = std::string(c.args).find("--touch") != std::string::npos;
    const bool pad = !c.setup.empty();
    std::ostringstream script;
    script << c.setup;
    if (pad) {
        script << Lines({{kPlay, "pad axis leftx 1"}, {at, "pad axis leftx 0"}});
    } else if (touch) {
        script << kPlay << " touch down 0 " << kStickX << " " << kStickY << "\n"
               << kPlay + 0.1 << " touch move 0 " << kStickX + 150 << " " << kStickY << "\n"
               << at << " touch up 0 " << kStickX + 150 << " " << kStickY << "\n";
    } else {
        script << Lines({{kPlay, "key down D"}, {at, "key up D"}});
    }
    // Then stand in the open without the umbrella's cover until the run fails.
    if (pad) script << Lines({{at + 1, "pad axis righty 1"}});
    else if (touch) script << Lines({{at + 1, "touch down 1 1690 820"}, {at + 1.1, "touch move 1 1690 950"}});
    else script << Lines({{at + 1, "key down S"}});
    HomewardRun run;
    run.SetInputScript(script.str());
    // The umbrella goes down one second after arrival, the meter fills in 1 / 0.15 = 6.67 s, and
    // one more second lets the card appear.
    const double failed = at + 1 + 1 / 0.15 + 1;
    ASSERT_EQ(run.Run(Args(1, failed) + " " + c.args), 0) << run.stderrText();
    // Half a second after arrival the figure stands at the checkpoint with the umbrella still up.
    json prompt = StateAt(run, at + 0.5);
    // A picture that is not there reads as an empty string, so the check fails with the list of
    // icons and does not throw.
    EXPECT_EQ(prompt["controllerIcons"].value("Key", ""), picture) << prompt["controllerIcons"].dump();
    json over = run.dump()["state"];
    // Asserted before the card is read, because without a game over there is no card to judge.
    ASSERT_TRUE(over["gameOver"].get<bool>());
    EXPECT_EQ(over["controllerIcons"].value("Image_PressKey", ""), picture) << over["controllerIcons"].dump();
}

// The pads connect at 1 s, during the intro, so their first input finds them known. Keyboard and
// touch need no setup lines, and only touch needs an argument.
INSTANTIATE_TEST_SUITE_P(Devices, PlayTestPrompts,
                         ::testing::Values(DeviceCase{"Keyboard", "", "", "Keyboard"},
                                           DeviceCase{"PlayStation", "1 pad connect ps\n", "", "PlayStation"},
                                           DeviceCase{"Xbox", "1 pad connect xbox\n", "", "Xbox"},
                                           DeviceCase{"Touch", "", "--touch", "Touch"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
