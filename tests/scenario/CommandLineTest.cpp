/*
 * Starts the real binary through the shell with SDL's dummy drivers and judges it from outside, by
 * its exit code, its stderr and the files it leaves. The fixture gives each test its own scratch
 * folder, which holds the store, the captured stderr and whatever the run writes. Run hands back
 * the exit code and leaves the error text in err_, so err_ must be read before the next run
 * replaces it. Two parameterised suites go through refused values and unwritable paths; the single
 * tests cover the limits of valid input and the output of good runs.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/TestFiles.h"

namespace fs = std::filesystem;

// Runs of the real binary whose command line or files are wrong. Each run is cut off by `timeout`, so a
// check that lets a bad value through shows as a failed test rather than a suite that never ends.
namespace {

std::string Demo() { return std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Demo.json"; }

// The exit code `timeout` gives when it had to stop the command. It is not zero, so a test that
// expects failure must rule it out separately, or a hang would pass as a refusal.
constexpr int kKilledByTimeout = 124;

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for tests within one process.
        dir_ = fs::temp_directory_path() /
               ("homeward-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a folder left by an earlier crashed run may bear this
        // name.
        fs::remove_all(dir_);
        // Also makes dir_ itself, which must exist before the shell can redirect stderr into it.
        fs::create_directories(dir_ / "store");
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Exit code of `homeward --headless --store DIR/store --scene-file Demo ARGS`; its stderr in err_.
    int Run(const std::string& args, const std::string& environment = "", bool headless = true) {
        // `environment` holds NAME=value pairs and stands before `timeout`, which passes them on
        // to the game. The shell splits the whole line, so an argument with a space needs its own
        // quotes.
        std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " timeout 120 " +
                          HOMEWARD_BINARY + (headless ? " --headless" : "") + " --store " + (dir_ / "store").string() +
                          " " + args + " 2>" + (dir_ / "stderr.txt").string();
        int status = std::system(cmd.c_str());
        err_ = ReadFile(dir_ / "stderr.txt");
        // system() returns a wait status, not an exit code. -1 stands for a command that did not
        // exit normally, and it equals neither success nor kKilledByTimeout.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int RunDemo(const std::string& args) { return Run("--scene-file " + Demo() + " " + args); }

    fs::path dir_;
    std::string err_;
};

// `name` becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits or underscores.
struct Refused {
    const char* name;
    const char* args;
    const char* named;  // what the error must name
};

// Uses WithParamInterface rather than TestWithParam because CommandLine already brings in
// ::testing::Test, and a second copy of that base would be ambiguous.
class CommandLineRefuses : public CommandLine, public ::testing::WithParamInterface<Refused> {};

TEST_P(CommandLineRefuses, ABadValueWithAClearErrorBeforeTheRunStarts) {
    int code = RunDemo(GetParam().args);
    EXPECT_NE(code, kKilledByTimeout) << "the run went on until it was killed";
    EXPECT_NE(code, 0);
    EXPECT_NE(err_.find(GetParam().named), std::string::npos) << err_;
    // A Demo run that does start leaves a store.json, as ARunHasWrittenEverythingWhenItEnds
    // checks, so its absence shows the refusal came first.
    EXPECT_FALSE(fs::exists(dir_ / "store" / "store.json")) << "a refused run must not start";
}

// "2x" begins with a valid number and catches a parser that stops at the first bad character.
// 7681x4320 and 1920x4321 each go too far on one side, so checking only width or only height fails
// a case. Where a row adds --frames 5, the run stays short if its value slips through.
INSTANTIATE_TEST_SUITE_P(Sizes, CommandLineRefuses,
                         ::testing::Values(Refused{"SecondsNan", "--seconds nan", "--seconds"},
                                           Refused{"SecondsInfinite", "--seconds inf", "--seconds"},
                                           Refused{"SecondsNegative", "--seconds -1", "--seconds"},
                                           Refused{"SecondsAboveTheLimit", "--seconds 1e7", "--seconds"},
                                           Refused{"SecondsNotANumber", "--seconds 2x", "--seconds"},
                                           Refused{"FixedDtNan", "--fixed-dt nan --frames 5", "--fixed-dt"},
                                           Refused{"FixedDtInfinite", "--fixed-dt -inf --frames 5", "--fixed-dt"},
                                           Refused{"WindowHuge", "--window 30000x30000 --frames 5", "--window"},
                                           Refused{"WindowTooWide", "--window 7681x4320 --frames 5", "--window"},
                                           Refused{"WindowTooTall", "--window 1920x4321 --frames 5", "--window"}),
                         [](const ::testing::TestParamInfo<Refused>& refused) {
                             // Names the cases by word in the test output, where the default would
                             // be an index.
                             return std::string(refused.param.name);
                         });

// A bad stored size is treated more gently than a bad option: the run must still succeed and only
// say that it ignored the value.
TEST_F(CommandLine, AStoredWindowSizeBeyondTheLimitIsIgnoredWithALine) {
    WriteFile(dir_ / "store" / "store.json",
              R"({"ResolutionWidth": 30000, "ResolutionHeight": 30000, "FullScreen": 0})");
    // Without --headless: only a windowed run reads the stored resolution.
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " + std::string(HOMEWARD_BINARY) +
                      " --store " + (dir_ / "store").string() + " --scene-file " + Demo() + " --frames 3 2>" +
                      (dir_ / "stderr.txt").string();
    int status = std::system(cmd.c_str());
    err_ = ReadFile(dir_ / "stderr.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err_;
    EXPECT_NE(err_.find("Ignored the stored window size 30000x30000"), std::string::npos) << err_;
}

TEST_F(CommandLine, AFractionOfASecondIsAValidLength) {
    ASSERT_EQ(RunDemo("--seconds 0.25 --dump " + (dir_ / "dump.json").string()), 0) << err_;
    // The run steps 60 frames a second, so 0.25 s is 0.25 * 60 = 15 frames.
    EXPECT_NE(ReadFile(dir_ / "dump.json").find("\"frame\": 15"), std::string::npos);
}

TEST_F(CommandLine, AnInputLineTimedAfterTheEndOfTheRunIsAnErrorNamingItsFileAndLine) {
    WriteFile(dir_ / "input.txt", "0.5 key down D\n# the walk ends with the run\n1 key up D\n1.5 key down A\n");
    std::string script = " --input-script " + (dir_ / "input.txt").string();
    // Three ways to ask for the same length: 60 frames, 1 second, and a screenshot of frame 60
    // with no other limit given.
    for (std::string length : {std::string("--frames 60"), std::string("--seconds 1"),
                               "--screenshot " + (dir_ / "shot.png").string() + "@60"}) {
        SCOPED_TRACE(length);
        EXPECT_NE(RunDemo(length + script), 0);
        EXPECT_NE(err_.find("input.txt:4:"), std::string::npos) << err_;
    }
}

// The other side of the limit: 60 frames last 1 s, and a line timed at 1 must not be taken as
// late.
TEST_F(CommandLine, ALineAtTheVeryEndOfTheRunIsAllowed) {
    WriteFile(dir_ / "input.txt", "0.5 key down D\n1 key up D\n");
    EXPECT_EQ(RunDemo("--frames 60 --input-script " + (dir_ / "input.txt").string()), 0) << err_;
}

// `extra` is joined to the path without a space, so "@50" after "shot.png" asks for frame 50.
struct Unwritable {
    const char* name;
    const char* option;
    const char* path;  // under the scratch folder unless absolute; "afile" is a plain file there
    const char* extra;
};

class RunThatCannotWrite : public CommandLine, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(RunThatCannotWrite, SaysSoOnTheTerminalAndFails) {
    // A path below a plain file cannot be created even by root, whom folder permissions would not
    // stop. "afolder" fails for another reason: a folder cannot be opened for writing.
    WriteFile(dir_ / "afile", "a file, not a folder");
    fs::create_directories(dir_ / "afolder");
    fs::path path = fs::path(GetParam().path).is_absolute() ? fs::path(GetParam().path) : dir_ / GetParam().path;
    std::string target = path.string();
    int code = RunDemo(std::string(GetParam().option) + " " + target + GetParam().extra + " --frames 5");
    EXPECT_NE(code, 0);
    EXPECT_NE(code, kKilledByTimeout);
    std::string shown = target.substr(0, target.find('@'));
    EXPECT_NE(err_.find(shown), std::string::npos) << err_;
}

// /dev/full opens normally and then fails each write for lack of space, so those rows catch a
// program that checks only the opening. The rows under "afile" fail at the opening itself. The
// last row has a good path, but frame 50 never comes in a run of 5.
INSTANTIATE_TEST_SUITE_P(Files, RunThatCannotWrite,
                         ::testing::Values(Unwritable{"DumpOnAFullDisk", "--dump", "/dev/full", ""},
                                           Unwritable{"TraceOnAFullDisk", "--trace", "/dev/full", ""},
                                           Unwritable{"ScreenshotOnAFullDisk", "--screenshot", "/dev/full", ""},
                                           Unwritable{"DumpUnderAFile", "--dump", "afile/dump.json", ""},
                                           Unwritable{"TraceUnderAFile", "--trace", "afile/trace.jsonl", ""},
                                           Unwritable{"ScreenshotUnderAFile", "--screenshot", "afile/shot.png", ""},
                                           Unwritable{"DumpOverAFolder", "--dump", "afolder", ""},
                                           Unwritable{"ScreenshotOfAFrameAfterTheEnd", "--screenshot", "shot.png",
                                                      "@50"}),
                         [](const ::testing::TestParamInfo<Unwritable>& file) { return std::string(file.param.name); });

TEST_F(CommandLine, TheWrittenFilesOfAGoodRunAreThereAndItSucceeds) {
    std::string files = " --dump " + (dir_ / "dump.json").string() + " --trace " + (dir_ / "trace.jsonl").string() +
                        " --screenshot " + (dir_ / "shot.png").string() + "@3";
    ASSERT_EQ(RunDemo("--frames 5" + files), 0) << err_;
    EXPECT_FALSE(ReadFile(dir_ / "dump.json").empty());
    EXPECT_FALSE(ReadFile(dir_ / "trace.jsonl").empty());
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(ReadFile(dir_ / "shot.png").substr(1, 3), "PNG");
}

// A run leaves its window and its memory to the system at exit: whatever it was asked to write must
// be complete by then, in a window or headless.
TEST_F(CommandLine, ARunHasWrittenEverythingWhenItEnds) {
    for (const char* how : {"--windowed", "--headless"}) {
        const fs::path dump = dir_ / "dump.json", trace = dir_ / "trace.jsonl";
        // Clears the first round's log and store, so the second cannot pass on leftovers. The run
        // has to make the folder again itself.
        fs::remove_all(dir_ / "store");
        // The last argument keeps Run from adding --headless, since `how` already sets the mode.
        ASSERT_EQ(Run("--scene-file " + Demo() + " " + how + " --frames 3 --dump " + dump.string() + " --trace " +
                          trace.string(),
                      "", false),
                  0)
            << how << err_;
        EXPECT_NE(ReadFile(dump).find("\"frame\": 3"), std::string::npos) << how;
        const std::string records = ReadFile(trace);
        // The trace is written without spaces after its colons, unlike the dump above; both are
        // matched as plain text, so the spacing matters.
        EXPECT_NE(records.find("\"kind\":\"scene\",\"name\":\"Demo\""), std::string::npos) << how << records;
        EXPECT_EQ(records.back(), '\n') << how << ": the trace's last record is whole";
        EXPECT_NE(ReadFile(dir_ / "store" / "homeward.log").find("Demo beacon ready"), std::string::npos) << how;
        EXPECT_NE(ReadFile(dir_ / "store" / "store.json").find('{'), std::string::npos) << how;
    }
}

TEST_F(CommandLine, PicturesAreCachedUnderTheStoreFolderAndNotInThePerUserOne) {
    // Points the per-user data folder at a path that does not exist yet, so any write there would
    // create it and show up below. Calls Run directly because RunDemo would fix the scene to Demo.
    ASSERT_EQ(Run("--scene Level1 --frames 2 --window 160x90 --screenshot " + (dir_ / "shot.png").string(),
                  "XDG_DATA_HOME=" + (dir_ / "home").string()),
              0)
        << err_;
    int cached = 0;
    // Adds one for each .px file. The iterator throws if the cache folder was never made, which
    // fails the test as well.
    for (const auto& entry : fs::directory_iterator(dir_ / "store" / "cache"))
        cached += entry.path().extension() == ".px";
    EXPECT_GT(cached, 0);
    EXPECT_FALSE(fs::exists(dir_ / "home")) << "nothing may be written to the per-user folder";
}

}  // namespace
