#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace fs = std::filesystem;

// Every scene and prefab under assets/ plays a few frames headless without a failing step.
// A prefab is placed into a copy of level 1, so whatever it reaches for at run time is there.
namespace {

const fs::path kAssets = HOMEWARD_SOURCE_ASSETS;

std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& suffix) {
    std::vector<fs::path> out;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// "Prefab/Level/Ice" for assets/Resources/Prefab/Level/Ice.prefab.json.
std::string ResourcePath(const fs::path& file) {
    std::string rel = fs::relative(file, kAssets / "Resources").generic_string();
    for (const char* ext : {".prefab.json", ".json"}) {
        const std::string e = ext;
        if (rel.size() > e.size() && rel.compare(rel.size() - e.size(), e.size(), e) == 0) {
            rel.resize(rel.size() - e.size());
            break;
        }
    }
    return rel;
}

// Log lines that mean something went wrong: a component step that threw, a picture or sound that
// is missing or could not be read, a save that could not be written.
std::string FirstErrorLine(const HomewardRun& run) {
    static const std::regex failedStep(
        R"(^\w+\.(Awake|OnEnable|Start|Update|FixedUpdate|LateUpdate|OnDisable|OnDestroy|OnTrigger\w*) on )");
    static const std::vector<std::string> fragments = {
        "Missing picture", "Unreadable picture", "Could not read the sound",
        "NO AUDIO CLIP",   "NO MUSIC",           "No sound clip",
        "Cannot ",         "could not",          "error",
        "Error",           "exception"};
    for (const auto& record : run.Records("log")) {
        const std::string line = record.at("line").get<std::string>();
        if (std::regex_search(line, failedStep)) return line;
        for (const auto& f : fragments)
            if (line.find(f) != std::string::npos) return line;
    }
    return "";
}

// Prefab paths placed by this JSON tree, and by the prefabs it places, added to `out`.
void CollectPlaced(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("prefab"); it != j.end() && it->is_string() && out.insert(it->get<std::string>()).second) {
            for (const char* ext : {".prefab.json", ".json"}) {
                std::ifstream in(kAssets / "Resources" / (it->get<std::string>() + ext));
                if (!in) continue;
                CollectPlaced(nlohmann::json::parse(in), out);
                break;
            }
        }
        for (const auto& [key, value] : j.items()) CollectPlaced(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectPlaced(value, out);
    }
}

// A tiny frame is enough to make every visible picture load.
const char* kRunArgs = " --frames 90 --window 480x270 --screenshot ";

void ExpectPlays(HomewardRun& run, const std::string& what, const std::string& args) {
    const int code = run.Run(args + kRunArgs + (run.dir() / "shot.png").string() + "@60");
    EXPECT_EQ(code, 0) << what << "\n" << run.stderrText();
    EXPECT_EQ(FirstErrorLine(run), "") << what;
    EXPECT_EQ(run.Records("scene").size(), 1u) << what;
}

TEST(LevelLoad, EveryLevelSceneStartsItsIntroWithoutAnError) {
    for (int level = 1; level <= 3; ++level) {
        HomewardRun run;
        const std::string name = "Level" + std::to_string(level);
        ExpectPlays(run, name, "--scene " + name);
        EXPECT_EQ(run.dump().at("store").at("Level"), level) << name;
    }
}

TEST(LevelLoad, EverySceneFileUnderAssetsPlaysAFewFrames) {
    const auto scenes = FilesUnder(kAssets / "Scenes", ".json");
    ASSERT_FALSE(scenes.empty());
    for (const auto& file : scenes) {
        HomewardRun run;
        ExpectPlays(run, file.string(), "--scene-file " + file.string());
    }
}

// Prefabs the scenes place are played with them; the others (panels opened at run time, goods,
// vehicles) are placed into level 1 on their own.
TEST(LevelLoad, EveryPrefabNoScenePlacesPlaysInsideALevel) {
    std::ifstream in(kAssets / "Scenes" / "Level1.json");
    const nlohmann::json level = nlohmann::json::parse(in);
    std::set<std::string> placed;
    for (const auto& scene : FilesUnder(kAssets / "Scenes", ".json")) {
        std::ifstream s(scene);
        CollectPlaced(nlohmann::json::parse(s), placed);
    }
    auto prefabs = FilesUnder(kAssets / "Resources" / "Prefab", ".json");
    ASSERT_FALSE(prefabs.empty());
    for (const auto& file : prefabs) {
        if (placed.count(ResourcePath(file))) continue;
        HomewardRun run;
        nlohmann::json host = level;
        host["objects"].push_back({{"prefab", ResourcePath(file)}, {"name", "UnderTest"}, {"position", {6, 0}}});
        // The level digit at the end of the name keeps the managers' level reading valid.
        const fs::path scene = run.dir() / "PrefabHost1.json";
        std::ofstream(scene) << host.dump();
        ExpectPlays(run, file.string(), "--scene-file " + scene.string());
    }
}

// Real time of the first sample with the dialog panel up; 0 when it never came up.
double RemarkComesUp(const HomewardRun& run) {
    for (const auto& s : run.Samples())
        for (const auto& panel : s["state"]["panels"])
            if (panel == "Panel_Dialog") return s["state"]["unscaledTime"].get<double>();
    ADD_FAILURE() << "no remark on the way";
    return 0;
}

// Walking each street from the bus stop to the far end passes under roofs (the upward ray meets
// the "Shelter" triggers and nothing else), crosses the four section markers and, with the umbrella
// held up, never leaves the figure exposed. Traffic and hydrants are left out: they soak a figure
// that walks straight on, which is theirs to test.
TEST(LevelLoad, WalkingEachStreetPassesRoofsAndSectionsDry) {
    for (int level = 1; level <= 3; ++level) {
        const std::string name = "Level" + std::to_string(level);
        const std::string walk = "5 key down D\n65 key up D\n";
        // The street's wall stops the figure with its remark. The cold slows the figure in a way this
        // test does not reckon with, so a first walk finds when the remark comes up, and the walk
        // played reads it there.
        HomewardRun first;
        first.SetInputScript(walk);
        ASSERT_EQ(first.Run(level_script::CalmLevel(first, level) + " --frames 3900 --sample-every 15"), 0)
            << first.stderrText();
        const auto remark = level_script::ReadWallRemarkAt(level, RemarkComesUp(first));
        HomewardRun run;
        run.SetInputScript(walk + remark.presses);
        const int frames = 3900 + static_cast<int>(remark.holds * 60) + 1;
        ASSERT_EQ(
            run.Run(level_script::CalmLevel(run, level) + " --frames " + std::to_string(frames) + " --sample-every 15"),
            0)
            << run.stderrText();
        int roofed = 0, exposed = 0;
        float lastX = 0;
        for (const auto& s : run.Samples()) {
            const auto& state = s.at("state");
            roofed += state.at("inRoof").get<bool>();
            exposed += state.at("inPonding").get<bool>();
            lastX = state.at("x").get<float>();
        }
        EXPECT_GE(roofed, 10) << name;
        EXPECT_EQ(exposed, 0) << name;
        EXPECT_GT(lastX, 120) << name;
        int sections = 0;
        for (const auto& e : run.EventNames()) sections += e == "Event_VehicleGenerate";
        EXPECT_GE(sections, 4) << name;
        EXPECT_EQ(run.dump().at("state").at("gameOver"), false) << name;
        if (level == 3) {
            EXPECT_GT(run.dump().at("state").at("curFreezingValue").get<float>(), 0.5f) << name;
        }
    }
}

}  // namespace
