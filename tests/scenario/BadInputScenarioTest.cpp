#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/TestFiles.h"
#include "tests/scenario/HomewardRun.h"

// The real game, fed files that are wrong in ways the loaders once missed, and stopped without
// warning: each ends with one line naming the real cause, and loses no progress.
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = HOMEWARD_SOURCE_ASSETS;

std::string LastLine(const std::string& text) {
    std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

// A level whose store write must reach the disk while the game still runs: the process is killed
// once the file is there, the way a crash or a closed laptop ends it.
TEST(BadInputScenario, ProgressIsOnTheDiskBeforeTheRunEnds) {
    HomewardRun run;
    const fs::path store = run.storeDir() / "store.json";
    pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(HOMEWARD_BINARY, HOMEWARD_BINARY, "--headless", "--scene", "Level2", "--seconds", "100000", "--store",
              run.storeDir().c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool saved = false;
    int status = 0;
    // Waits for the game, which never ends on its own; the bound only keeps a broken build from hanging.
    for (int i = 0; i < 6000 && !saved; ++i) {
        saved = ReadFile(store).find("\"Level\": 2") != std::string::npos;
        if (!saved && waitpid(game, &status, WNOHANG) == game) break;
        if (!saved) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    EXPECT_TRUE(saved) << "the level stored on load never reached the disk while the game ran";
}

TEST(BadInputScenario, ALevelSceneWithADigitOutsideOneToThreeStopsNamingTheScene) {
    for (const char* name : {"Level0", "Level7"}) {
        HomewardRun run;
        fs::path scene = run.dir() / (std::string(name) + ".json");
        fs::copy_file(kAssets / "Scenes" / "Level1.json", scene);
        EXPECT_NE(run.Run("--scene-file " + scene.string() + " --frames 5"), 0);
        EXPECT_EQ(LastLine(run.stderrText()),
                  std::string("scene ") + name + " ends in level " + name[5] + "; levels are 1 to 3");
    }
}

// A bad cell in one table left the later tables empty, and the run then ended blaming the first of
// them that a manager looked in.
TEST(BadInputScenario, ABadTableCellEndsTheRunNamingItsFileAndLine) {
    for (const char* table : {"GoodsData", "ShopsData", "DialogData", "NPCData", "PurchaseData"}) {
        SCOPED_TRACE(table);
        HomewardRun run;
        fs::path assets = run.dir() / "assets";
        fs::copy(kAssets, assets, fs::copy_options::recursive);
        fs::path csv = assets / "Tables" / (std::string(table) + ".csv");
        std::string text = ReadFile(csv);
        std::string header = text.substr(0, text.find('\n'));
        size_t columns = 1 + static_cast<size_t>(std::count(header.begin(), header.end(), ','));
        std::string row = "12x";
        for (size_t i = 1; i < columns; ++i) row += ",1";
        int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        WriteFile(csv, text + row + "\n");
        setenv("HOMEWARD_ASSETS", assets.c_str(), 1);
        EXPECT_NE(run.Run("--scene Level1 --frames 5"), 0);
        unsetenv("HOMEWARD_ASSETS");
        EXPECT_EQ(LastLine(run.stderrText()),
                  csv.string() + ": line " + std::to_string(line) + ", column id: '12x' is not an integer");
    }
}

TEST(BadInputScenario, ALayerMatrixNamingAnUnknownLayerEndsTheRunNamingTheEntry) {
    HomewardRun run;
    fs::path assets = run.dir() / "assets";
    fs::copy(kAssets, assets, fs::copy_options::recursive);
    WriteFile(assets / "Settings" / "LayerCollisions.json",
              R"({"ignore": [["Umbrella", "Water"], ["Umbrella", "Roof"]]})");
    setenv("HOMEWARD_ASSETS", assets.c_str(), 1);
    EXPECT_NE(run.Run("--scene Level1 --frames 5"), 0);
    unsetenv("HOMEWARD_ASSETS");
    EXPECT_EQ(LastLine(run.stderrText()), R"(Settings/LayerCollisions.json: ignore[1][1]: no layer named "Roof")");
}

TEST(BadInputScenario, ADeviceGivenAsASceneOrAScriptEndsTheRunWithOneLine) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    for (const char* args : {"--scene-file /dev/full", "--scene Level1 --input-script /dev/full"}) {
        HomewardRun run;
        EXPECT_NE(run.Run(std::string(args) + " --frames 5"), 0) << args;
        EXPECT_NE(LastLine(run.stderrText()).find("/dev/full: "), std::string::npos) << run.stderrText();
        EXPECT_NE(LastLine(run.stderrText()).find("larger than 64 MB"), std::string::npos) << run.stderrText();
    }
}

// A misspelt key ten minutes into a script used to surface only when a run got there.
TEST(BadInputScenario, AMisspeltKeyLateInAScriptEndsTheRunAtOnceNamingItsLine) {
    HomewardRun run;
    run.SetInputScript("0 key down D\n600 key down Spcae\n");
    EXPECT_NE(run.Run("--scene Level1 --frames 5"), 0);
    EXPECT_EQ(LastLine(run.stderrText()).rfind((run.dir() / "input.txt").string() + ":2: unknown key \"Spcae\"", 0), 0u)
        << run.stderrText();
}

}  // namespace
