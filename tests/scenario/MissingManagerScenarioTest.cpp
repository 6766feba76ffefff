/*
 * Plays level 1 with one manager component removed at a time and checks that the level survives
 * the loss. The level's JSON is edited in memory, written into the run's folder and started from
 * there, so the shipped file stays as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/scenario/HomewardRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLevel1 = fs::path(HOMEWARD_SOURCE_ASSETS) / "Scenes" / "Level1.json";

// Level 1 with one manager taken off the object that holds the managers.
nlohmann::json Level1Without(const std::string& manager) {
    // Matches components by their type, on whichever object they sit.
    std::ifstream in(kLevel1);
    nlohmann::json level = nlohmann::json::parse(in);
    for (auto& object : level["objects"]) {
        if (!object.contains("components")) continue;
        auto& components = object["components"];
        // erase returns the element after the removed one, so the iterator moves on only when
        // nothing was erased.
        for (auto it = components.begin(); it != components.end();)
            it = it->value("type", "") == manager ? components.erase(it) : it + 1;
    }
    return level;
}

// Each manager here was once reached without a test and crashed the level on a null pointer.
TEST(MissingManager, ALevelWithoutAManagerLogsOneFaultNamingItAndPlaysOn) {
    // A fresh run for each manager keeps the faults of one out of the trace of the next.
    for (const char* manager : {"UIManager", "RestartManager", "UmbrellaRecoveryPointManager", "PlatformManager",
                                "DatasManager", "InputManager"}) {
        HomewardRun run;
        const fs::path scene = run.dir() / "Level1.json";
        std::ofstream(scene) << Level1Without(manager).dump();
        ASSERT_EQ(run.Run("--scene-file " + scene.string() + " --seconds 12"), 0) << manager << "\n"
                                                                                  << run.stderrText();
        const std::string fault = std::string("Missing manager: no active ") + manager + " in the loaded scenes";
        int faults = 0;
        for (const auto& record : run.Records("log"))
            if (record.dump().find(fault) != std::string::npos) ++faults;
        EXPECT_EQ(faults, 1) << manager << ": one line for the fault, not one a frame";
        // Twelve seconds are about 720 frames at 60 a second; passing 600 shows play went on.
        EXPECT_GT(run.dump().at("frame").get<long long>(), 600) << manager;
    }
}

}  // namespace
