/*
 * Writes scene files that each overstep one limit to the temporary folder, loads them through the
 * fixture's world and compares the whole SceneError text with the expected line. The table pairs a
 * function that builds the text with the message that must follow the file name, and one
 * parameterized test runs every row. A separate test feeds the loader an endless device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"
#include "tests/TestFiles.h"
#include "tests/engine/SceneFixture.h"

// Scene files that are valid JSON (or nearly) but ask for more than any level needs: each gives one
// line naming the file, the place and the problem, and none takes the memory or the stack with it.
namespace scenetest {
namespace {

namespace fs = std::filesystem;

// Reserves the full size first, so that a text of megabytes is built in one allocation. The count
// must not be negative, since the cast would turn it into a huge size.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Splices both arguments in unescaped, so fields must be ready JSON text and not empty. The
// component sits at objects[0].components[0], the place that messages about its fields name.
std::string OneComponent(const std::string& type, const std::string& fields) {
    return "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"" + type + "\", " + fields + "}]}]}";
}

struct LimitCase {
    const char* name;
    // A function and not a string, so the big texts are built only when their case runs, not when
    // the table is registered.
    std::function<std::string()> text;
    const char* message;  // what the line says after the file name
};

class SceneLimits : public SceneFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SceneLimits, GiveOneLineNamingFilePlaceAndProblem) {
    const LimitCase& c = GetParam();
    fs::path file = fs::temp_directory_path() / (std::string("homeward-limits-") + c.name + ".json");
    WriteFile(file, c.text());
    try {
        world().LoadSceneNow(file.string(), true);
        ADD_FAILURE() << "no error for " << c.name;
    } catch (const engine::SceneError& e) {
        std::string what = e.what();
        EXPECT_EQ(what, engine::Resources::DisplayName(file) + ": " + c.message);
    }
    EXPECT_EQ(world().objectCount(), 0u);
    fs::remove(file);
}

// Columns point at the bracket that goes one level too deep. In DeepChildren the opening 13
// characters hold 2 levels and each 14-character piece adds 2, so 127 pieces reach level 256 at
// column 13 + 127 * 14 = 1791, and column 1792 opens level 257. A row's name must be unique and
// alphanumeric, as it goes into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLimits,
    ::testing::Values(
        // 100,000 objects each inside the last: 1.2 MB of file.
        LimitCase{"DeepChildren",
                  [] { return "{\"objects\": [" + Repeat("{\"children\": [", 100000) + Repeat("]}", 100000) + "]}"; },
                  "line 1, column 1792: nested deeper than 256 levels"},
        LimitCase{
            "DeepListInAField",
            [] { return OneComponent("SceneFieldsProbe", "\"speed\": " + Repeat("[", 50000) + Repeat("]", 50000)); },
            "line 1, column 332: nested deeper than 256 levels"},
        LimitCase{"FloatBeyondRange", [] { return OneComponent("SceneFieldsProbe", "\"speed\": 1e39"); },
                  "objects[0].components[0] (SceneFieldsProbe).speed: 1e+39 is too large for a float"},
        LimitCase{"PositionBeyondRange", [] { return "{\"objects\": [{\"position\": [0, -4e38]}]}"; },
                  "objects[0].position[1]: -4e+38 is too large for a float"},
        LimitCase{
            "NumberBeyondDouble",
            [] {
                return "{\"objects\": [\n  {\"components\": [{\"type\": \"SceneFieldsProbe\", \"speed\": 1e999}]}]}";
            },
            "line 2, column 57: a number too large for a double"},
        LimitCase{"IntegerBeyondRange", [] { return OneComponent("SceneFieldsProbe", "\"number\": 2147483648"); },
                  "objects[0].components[0] (SceneFieldsProbe).number: 2147483648 is out of the range of an integer"},
        LimitCase{"LongValueInAMessage",
                  [] { return OneComponent("SceneFieldsProbe", "\"offset\": [" + Repeat("1, ", 1000) + "1]"); },
                  "objects[0].components[0] (SceneFieldsProbe).offset: expected [x, y], got "
                  "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1..."},
        LimitCase{"ParticleCount", [] { return OneComponent("ParticleSystem", "\"maxParticles\": 2147483647"); },
                  "objects[0].components[0] (ParticleSystem).maxParticles: 2147483647 is outside 0 to 100000"},
        LimitCase{"ParticleRate", [] { return OneComponent("ParticleSystem", "\"rate\": 1e9"); },
                  "objects[0].components[0] (ParticleSystem).rate: 1e+09 drops a second is outside 0 to 100000"}),
    [](const ::testing::TestParamInfo<LimitCase>& p) { return std::string(p.param.name); });

// The device never ends, so reading to the end of the file would not return: the limit has to stop
// the read itself.
TEST_F(SceneFixture, ADeviceGivenAsASceneIsReadOnlyUpToTheLimit) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "needs /dev/zero";
    try {
        world().LoadSceneNow("/dev/zero", true);
        ADD_FAILURE() << "no error";
    } catch (const engine::SceneError& e) {
        EXPECT_EQ(std::string(e.what()), "/dev/zero: larger than 64 MB: is it a device or a pipe?");
    }
}

}  // namespace
}  // namespace scenetest
