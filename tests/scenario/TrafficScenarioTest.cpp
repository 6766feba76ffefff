// Level traffic as the figure walks: the vehicle generator learns the section from the figure, announces its
// vehicles, and their splashes meet the forward umbrella.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/TestFiles.h"
#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using level_script::kPlay;
using level_script::Lines;
using nlohmann::json;
namespace fs = std::filesystem;

TEST(TrafficScenario, WalkingPastTheFirstSectionMarkerStartsThatSectionsTraffic) {
    HomewardRun run;
    // Control starts a little after four seconds; three seconds of walking pass the first marker.
    run.SetInputScript("5 key down D\n8 key up D\n");
    ASSERT_EQ(run.Run("--scene Level1 --seconds 10 --seed 3"), 0) << run.stderrText();
    const long long section = run.FirstEventFrame("Event_VehicleGenerate");
    ASSERT_GE(section, 0);
    long long told = -1;
    for (const auto& record : run.Records("log"))
        if (told < 0 && record["line"] == "curPart=======Part1") told = record["frame"];
    EXPECT_EQ(told, section) << "the generator reads the figure's section when the figure leaves the marker";
    EXPECT_FALSE(run.HasLog("Missing manager"));
}

TEST(TrafficScenario, TheFirstVehicleComesFromTheLeftUnderTheLeftSignWhichGoesWhenItIsInView) {
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"}, {kPlay + 3, "key up D"}}));
    ASSERT_EQ(run.Run("--scene Level1 --seconds 16 --seed 3 --sample-every 3"), 0) << run.stderrText();
    json first;
    bool signWentOff = false;
    for (const auto& s : run.Samples()) {
        const json& state = s["state"];
        ASSERT_TRUE(state.contains("vehicles"));
        if (first.is_null() && !state["vehicles"].empty()) {
            first = state;
            EXPECT_TRUE(state["signLeft"]) << "announced on its side";
            EXPECT_FALSE(state["signRight"]);
        }
        if (!first.is_null() && !state["signLeft"].get<bool>()) signWentOff = true;
    }
    ASSERT_FALSE(first.is_null()) << "no vehicle came after the traffic started";
    EXPECT_EQ(first["vehicles"][0]["direction"], "Right") << "it drives right, so it came in from the left";
    EXPECT_LT(first["vehicles"][0]["x"].get<double>(), first["x"].get<double>());
    EXPECT_TRUE(signWentOff) << "the sign goes once the vehicle shows";
}

TEST(TrafficScenario, NoTrafficInTheFirstSectionHoweverLongTheFigureWaits) {
    HomewardRun run;
    ASSERT_EQ(run.Run("--scene Level2 --seconds 40 --seed 3 --sample-every 30"), 0) << run.stderrText();
    for (const auto& s : run.Samples()) {
        ASSERT_TRUE(s["state"].contains("vehicles"));
        EXPECT_TRUE(s["state"]["vehicles"].empty()) << s["t"];
        EXPECT_FALSE(s["state"]["signLeft"]);
    }
}

// Frames (every third sampled) at which a vehicle comes: one more on the street than a sample before, or a
// warning sign coming on.
std::vector<long long> Releases(const HomewardRun& run) {
    std::vector<long long> frames;
    json previous;
    for (const auto& s : run.Samples()) {
        const json& state = s["state"];
        if (!previous.is_null()) {
            const bool more = state["vehicles"].size() > previous["vehicles"].size();
            const bool sign = (state["signLeft"].get<bool>() && !previous["signLeft"].get<bool>()) ||
                              (state["signRight"].get<bool>() && !previous["signRight"].get<bool>());
            if (more || sign) frames.push_back(s["frame"].get<long long>());
        }
        previous = state;
    }
    return frames;
}

// Level 1 with its last section marker moved beyond the street's end, written beside the run under the level's
// own name. In the street as built the figure passes that marker before the door, and the quiet stretch after
// it stops the traffic already; moved, the traffic still runs when the figure gets home.
std::string LevelWithTrafficToTheDoor(const HomewardRun& run) {
    std::ifstream in(std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Level1.json");
    json scene = json::parse(in);
    for (auto& o : scene["objects"])
        if (o.value("name", "") == "AreaParts")
            for (auto& marker : o["children"])
                if (marker["name"] == "AreaPart4") marker["position"][0] = 200;
    fs::path file = run.dir() / "Level1.json";
    WriteFile(file, scene.dump());
    return file.string();
}

TEST(TrafficScenario, NoVehicleComesAfterTheFigureIsHome) {
    const fs::path walk = fs::path(HOMEWARD_SOURCE_ASSETS).parent_path() / "tests/data/walks/Level1.txt";
    HomewardRun run;
    run.SetInputScript(ReadFile(walk));
    // The walk goes home at 83 s and sleeps from 90 s; the next street loads at 102 s.
    ASSERT_EQ(run.Run("--scene-file " + LevelWithTrafficToTheDoor(run) + " --seconds 100 --seed 3 --sample-every 3"), 0)
        << run.stderrText();
    const long long home = run.FirstEventFrame("Event_ArriveHome");
    ASSERT_GE(home, 0) << "the walk reaches home";
    EXPECT_FALSE(run.HasLog("curPart=======Part0")) << "the figure stays in the last section to the door";
    constexpr long long kLastSection = 20 * 60;  // frames: the last stretch of street before the door
    // The last section sends a vehicle every 4 to 7 seconds: the run goes on for nearly two of the longest waits.
    constexpr long long kLongAfter = 13 * 60;
    ASSERT_GE(run.Samples().back()["frame"].get<long long>(), home + kLongAfter);
    int before = 0;
    for (long long frame : Releases(run)) {
        if (frame > home - kLastSection && frame <= home) ++before;
        EXPECT_LE(frame, home) << "a vehicle came at frame " << frame << ", after the figure was home at " << home;
    }
    EXPECT_GT(before, 1) << "vehicles still came on the way to the door";
}

// Level 1 with the figure's umbrella holding `durability`, written beside the run under the level's own name.
std::string LevelWithUmbrella(const HomewardRun& run, double durability) {
    std::ifstream in(std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Level1.json");
    json scene = json::parse(in);
    for (auto& o : scene["objects"])
        if (o.value("name", "") == "Player")
            o["overrides"].push_back({{"path", "Render/Paper_Body/Hand_Right/Umbrella"},
                                      {"type", "Umbrella"},
                                      {"fields", {{"totalDurability", durability}}}});
    std::filesystem::path file = run.dir() / "Level1.json";
    WriteFile(file, scene.dump());
    return file.string();
}

// Walks into the first section and waits there with the umbrella held forward while the first vehicle (a
// bicycle from the left) overtakes the figure; sampled every frame. Forward for longer, the rain alone would
// soak it.
void WaitForward(HomewardRun& run, double durability) {
    run.SetInputScript(
        Lines({{kPlay, "key down D"}, {kPlay + 3.5, "key up D"}, {kPlay + 5, "key down S"}, {kPlay + 9, "key up S"}}));
    ASSERT_EQ(run.Run("--scene-file " + LevelWithUmbrella(run, durability) + " --seconds 15 --seed 3 --sample-every 1"),
              0)
        << run.stderrText();
}

constexpr double kFrame = 1.0 / 60;
constexpr double kRain = 0.15;  // level 1's rain on a figure whose umbrella is not over it

TEST(TrafficScenario, AForwardUmbrellaTakesTheSplashAndWearsAtTheVehiclesRate) {
    HomewardRun run;
    WaitForward(run, 5);
    int blocked = 0;
    json previous;
    for (const auto& s : run.Samples()) {
        const json& state = s["state"];
        if (!previous.is_null() && state["currentDurability"] < previous["currentDurability"]) {
            ++blocked;
            const double worn = previous["currentDurability"].get<double>() - state["currentDurability"].get<double>();
            // The wear is the vehicle's own rate: bicycles 0.4-0.45, motorcycles 0.8-0.9, cars 1.4-1.8 a second.
            EXPECT_GE(worn / kFrame, 0.39) << s["t"];
            EXPECT_LE(worn / kFrame, 1.81) << s["t"];
            const double wetter = state["curWater"].get<double>() - previous["curWater"].get<double>();
            EXPECT_LE(wetter, kRain * kFrame * 1.05) << "only the rain gets through, at " << s["t"];
        }
        previous = state;
    }
    EXPECT_GT(blocked, 10) << "the bicycle's splash met the umbrella";
    EXPECT_LT(previous["currentDurability"].get<double>(), 5);
}

TEST(TrafficScenario, ABrokenUmbrellaLetsTheSplashThrough) {
    HomewardRun run;
    WaitForward(run, 0.05);
    json previous;
    bool broke = false;
    int soaked = 0;
    for (const auto& s : run.Samples()) {
        const json& state = s["state"];
        if (!previous.is_null()) {
            broke = broke || state["currentDurability"].get<double>() <= 0;
            const double wetter = state["curWater"].get<double>() - previous["curWater"].get<double>();
            // More than the rain alone: a splash (at least a bicycle's 0.05 a second) reaches the figure.
            if (broke && wetter > (kRain + 0.04) * kFrame) ++soaked;
        }
        previous = state;
    }
    EXPECT_TRUE(broke) << "the first splash wore the umbrella through";
    EXPECT_GT(soaked, 10) << "splashes after that soak the figure";
}

}  // namespace
