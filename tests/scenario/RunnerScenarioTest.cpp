/*
 * Starts the game through HomewardRun for a fixed number of frames and judges each run by what it
 * leaves behind: exit code, stderr text, trace records, final dump and the files in the store
 * directory. A test first writes the scene or store.json that the run is to find, then calls Run,
 * and reads the results only after that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/scenario/HomewardRun.h"

namespace fs = std::filesystem;

namespace {

std::string Demo() { return std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Demo.json"; }

// Counts newline characters, so a last line without its newline is not counted.
int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(RunnerScenario, TheDemoLeavesSceneEventLogAndSampleRecordsAndDumpsTheStore) {
    HomewardRun run;
    // The temporary stream closes at the end of the statement, so the save is complete on disk
    // before the run starts.
    std::ofstream(run.storeDir() / "store.json") << R"({"Level": 2, "Note": "kept"})";
    ASSERT_EQ(run.Run("--scene-file " + Demo() + " --frames 120 --sample-every 30"), 0) << run.stderrText();

    EXPECT_EQ(run.Records("scene").size(), 1u);
    EXPECT_GE(run.Records("event").size(), 3u);
    EXPECT_TRUE(run.HasLog("Demo beacon ready"));
    // 120 frames sampled every 30 give 120 / 30 = 4 samples.
    EXPECT_EQ(run.Samples().size(), 4u);
    for (const auto& r : run.trace()) {
        EXPECT_TRUE(r.contains("t") && r.contains("frame") && r.contains("kind")) << r.dump();
    }
    EXPECT_EQ(run.dump().at("frame"), 120);
    EXPECT_EQ(run.dump().at("store").at("Level"), 2);
    EXPECT_EQ(run.dump().at("store").at("Note"), "kept");
}

TEST(RunnerScenario, TheSameSeedAndInputGiveTheSameTrace) {
    HomewardRun a, b;
    ASSERT_EQ(a.Run("--scene-file " + Demo() + " --frames 90 --seed 7"), 0);
    ASSERT_EQ(b.Run("--scene-file " + Demo() + " --frames 90 --seed 7"), 0);
    EXPECT_EQ(a.trace(), b.trace());
}

TEST(RunnerScenario, ABrokenSceneFileGivesOneClearLineAndAFailingExit) {
    HomewardRun run;
    fs::path bad = run.dir() / "Broken.json";
    std::ofstream(bad) << "{\"objects\": [ {\"name\": \"A\", \"components\": [{\"type\": \"NoSuchKind\"}]} ]}";
    std::ofstream(run.storeDir() / "store.json") << R"({"Level": 3})";
    EXPECT_NE(run.Run("--scene-file " + bad.string() + " --frames 10"), 0);
    EXPECT_EQ(LineCount(run.stderrText()), 1) << run.stderrText();
    EXPECT_NE(run.stderrText().find("Broken.json"), std::string::npos) << run.stderrText();
    EXPECT_NE(run.stderrText().find("NoSuchKind"), std::string::npos) << run.stderrText();
    // A start that fails must leave the player's save as it was, so the seeded level has to be in
    // the file still.
    std::ifstream kept(run.storeDir() / "store.json");
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_NE(text.find("\"Level\": 3"), std::string::npos) << text;
}

TEST(RunnerScenario, ADamagedSaveIsSetAsideWithOneLineAndTheGameStartsFromDefaults) {
    HomewardRun run;
    // Cut off in the middle of a key, so it cannot be parsed as JSON.
    const std::string damaged = "{\"Level\": 2, \"Langu";
    std::ofstream(run.storeDir() / "store.json") << damaged;
    ASSERT_EQ(run.Run("--scene-file " + Demo() + " --frames 5"), 0) << run.stderrText();
    EXPECT_EQ(run.dump().at("store").size(), 0u);
    int lines = 0;
    for (const auto& r : run.Records("log"))
        lines += r.at("line").get<std::string>().find("damaged") != std::string::npos;
    EXPECT_EQ(lines, 1);
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(run.storeDir())) {
        // Searching backwards from position 0 can match only there, which makes this a prefix
        // test; whatever follows the prefix in the name is accepted.
        if (entry.path().filename().string().rfind("store.json.damaged", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        kept = text == damaged;
    }
    EXPECT_TRUE(kept) << "the damaged bytes must be kept aside";
}

}  // namespace
