// The level's sound through the real game: with a clip for every name the sound code and the scenes
// use (short WAVs this test writes, beside the shipped scenes and pictures), the first street's walk
// home hands its music from the town to the stationer's and back, to the forest at the home's edge and to
// the home, leaves the rain outside, and asks for no clip that is missing. Without a sound device the game plays on
// silently.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestFiles.h"
#include "tests/audio/WavFile.h"
#include "tests/scenario/HomewardRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::vector<std::string> kMusic = {"Main",    "Forest",        "Rain",      "Home",        "Bakery",
                                         "Grocer",  "AccessoryShop", "Stationer", "FlowerStall", "Pharmacy",
                                         "TeaShop", "Dead1",         "Dead2",     "Dead3",       "Ending"};
const std::vector<std::string> kEffects = {"DoorOpen",        "DoorClose",      "UmbrellaUp",
                                           "UmbrellaDown",    "IceBreak1",      "IceBreak2",
                                           "IceBreak3",       "Click",          "Buy",
                                           "ServiceBell",     "AeolianBell",    "Typing",
                                           "BicycleBell",     "Horn",           "MotorcyclePass",
                                           "CarPass",         "Rain",           "Splash",
                                           "SplashProtected", "SplashParticle", "SplashProtectedParticle"};
const std::vector<std::string> kLandscapes = {"Sea", "Desert", "Mountain", "Rainforest"};

class AudioScenario : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path shipped(HOMEWARD_SOURCE_ASSETS);
        root_ = fs::temp_directory_path() / ("homeward-audio-assets-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Resources");
        for (const char* folder : {"Scenes", "Settings", "Tables"})
            fs::create_directory_symlink(shipped / folder, root_ / folder);
        for (const auto& entry : fs::directory_iterator(shipped / "Resources"))
            if (entry.path().filename() != "Audio")
                fs::create_directory_symlink(entry.path(), root_ / "Resources" / entry.path().filename());
        const fs::path audio = root_ / "Resources/Audio";
        for (const std::string& m : kMusic) WriteWav(audio / "Music" / ("Music_" + m + ".wav"), 2);
        for (const std::string& e : kEffects) WriteWav(audio / "SoundEffect" / ("Audio_" + e + ".wav"), 0.4);
        for (const std::string& l : kLandscapes) WriteWav(audio / "SoundEffect/Ending" / ("Audio_" + l + ".wav"), 2);
        ::setenv("HOMEWARD_ASSETS", root_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("HOMEWARD_ASSETS");
        fs::remove_all(root_);
    }

    fs::path root_;
};

bool AnyMissingClip(const HomewardRun& run) {
    return run.HasLog("NO AUDIO CLIP") || run.HasLog("NO MUSIC") || run.HasLog("No sound clip");
}

// The clip heard on a music source in a sample, "" when it does not play or is faded out.
std::string Clip(const json& sample, const char* track) {
    const json& music = sample["state"]["music"];
    if (!music.contains(track) || music[track]["volume"].get<double>() == 0) return "";
    return music[track]["clip"].get<std::string>();
}

TEST_F(AudioScenario, TheFirstStreetsWalkHandsTheMusicOverAtEveryDoorAndAtTheForestsEdge) {
    const fs::path walk = fs::path(HOMEWARD_SOURCE_ASSETS).parent_path() / "tests/data/walks/Level1.txt";
    const std::string script = ReadFile(walk);
    // The walk's second line says how to play it: the run's options sit between "--headless" and the script.
    const size_t from = script.find("--headless ") + 11, to = script.find(" --input-script");
    ASSERT_LT(from, to) << "the walk names its run on its second line";
    HomewardRun run;
    run.SetInputScript(script);
    ASSERT_EQ(run.Run(script.substr(from, to - from)), 0) << run.stderrText();
    EXPECT_FALSE(AnyMissingClip(run)) << run.stderrText();

    // The order in which the street music changes hands, each change once.
    std::vector<std::string> handovers;
    bool homeAtFull = false;
    std::string shop;  // the kind of the shop the walk buys in ("Shop_1_Grocer" sells to "Grocer" music)
    for (const json& sample : run.Samples()) {
        const json& state = sample["state"];
        const std::string building = state["building"];
        if (shop.empty() && building.rfind("Shop_", 0) == 0) shop = building.substr(building.rfind('_') + 1);
        std::string now = Clip(sample, "Main") + "|" + Clip(sample, "Forest");
        if (handovers.empty() || handovers.back() != now) handovers.push_back(now);
        if (state["building"] == "House_Home" && Clip(sample, "Forest") == "Music_Home")
            homeAtFull = homeAtFull || state["music"]["Forest"]["volume"].get<double>() == 1.0;
        if (state["building"] == "") {
            EXPECT_NEAR(state["music"]["Rain"]["volume"].get<double>(), 0.8, 1e-6) << "outdoors, t=" << sample["t"];
        } else if (state["playerState"] == "InShop") {
            EXPECT_FALSE(state["sounds"].contains("SFX_Rain"))
                << "no rain drums on the umbrella indoors, t=" << sample["t"];
        }
    }
    const std::vector<std::string> expected = {
        "Music_Main|", "Music_" + shop + "|", "Music_Main|", "Music_Main|Music_Forest", "|Music_Forest", "|Music_Home"};
    std::vector<std::string> seen;
    for (const std::string& h : handovers)
        if (seen.empty() || seen.back() != h) seen.push_back(h);
    // A sample may fall inside a fade; what matters is that each step comes, in this order.
    size_t next = 0;
    for (const std::string& h : seen)
        if (next < expected.size() && h == expected[next]) ++next;
    EXPECT_EQ(next, expected.size()) << json(seen).dump();
    EXPECT_TRUE(homeAtFull) << "the home's music plays at full volume inside";
}

TEST_F(AudioScenario, WithoutASoundDeviceTheGameSaysSoOnceAndPlaysOn) {
    HomewardRun scratch;
    const fs::path trace = scratch.dir() / "nodevice.jsonl";
    fs::create_directories(scratch.dir() / "store");
    // A window on SDL's dummy video, and a sound driver that does not exist.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver ") + HOMEWARD_BINARY +
                            " --scene Level1 --frames 120 --uncapped --store " + (scratch.dir() / "store").string() +
                            " --trace " + trace.string() + " 2>" + (scratch.dir() / "err.txt").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadFile(scratch.dir() / "err.txt");
    int noDevice = 0;
    long long lastFrame = 0;
    std::istringstream lines(ReadFile(trace));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        json record = json::parse(line);
        lastFrame = record["frame"].get<long long>();
        if (record["kind"] == "log" && record["line"].get<std::string>().rfind("No sound device", 0) == 0) ++noDevice;
    }
    EXPECT_EQ(noDevice, 1);
    EXPECT_GE(lastFrame, 110) << "the game played on";
}

}  // namespace
