// Level traffic as the figure walks: the vehicle generator learns the section from the figure.
#include <gtest/gtest.h>

#include "tests/scenario/HomewardRun.h"

namespace {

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

}  // namespace
