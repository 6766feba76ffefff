/*
 * Tests the log file and its sinks on a real temporary folder. OpenFile shifts the older logs and
 * starts a new one, Write sends a line to the open file and to the registered sinks, and the tests
 * read the files back from disk. Log is static, so each test closes its file and removes its
 * sinks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "homeward-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        engine::Log::CloseFile();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(LogTest, EachRunStartsAFreshFileAndKeepsThreeOldOnes) {
    // Each OpenFile moves the numbered files up by one without a CloseFile in between. At the
    // fifth run the log of run 1 would become number 4 and is dropped.
    for (int run = 1; run <= 5; ++run) {
        engine::Log::OpenFile(dir.string());
        engine::Log::Write("run " + std::to_string(run));
    }
    engine::Log::CloseFile();
    EXPECT_EQ(ReadFile(dir / "homeward.log"), "run 5\n");
    EXPECT_EQ(ReadFile(dir / "homeward.1.log"), "run 4\n");
    EXPECT_EQ(ReadFile(dir / "homeward.2.log"), "run 3\n");
    EXPECT_EQ(ReadFile(dir / "homeward.3.log"), "run 2\n");
    EXPECT_FALSE(fs::exists(dir / "homeward.4.log"));
}

TEST_F(LogTest, LinesAreOnDiskBeforeTheFileIsClosed) {
    // The folder does not exist yet, so OpenFile has to create it.
    engine::Log::OpenFile((dir / "new").string());
    engine::Log::Write("first line");
    EXPECT_EQ(ReadFile(dir / "new" / "homeward.log"), "first line\n");
}

TEST_F(LogTest, ControlCharactersFromABadFileAreWrittenAsEscapes) {
    engine::Log::OpenFile((dir / "new").string());
    std::vector<std::string> seen;
    int handle = engine::Log::AddSink([&](const std::string& line) { seen.push_back(line); });
    const char raw[] = "bad \x1b[2Jname\r\nnext\x7f\0end Ã©";
    // The length is given because the text holds a zero byte, which would otherwise end the string
    // early; the 1 taken off is the literal's own terminator.
    engine::Log::Write(std::string(raw, sizeof raw - 1));
    engine::Log::RemoveSink(handle);
    const std::string shown = "bad \\x1B[2Jname\\x0D\\x0Anext\\x7F\\x00end Ã©";
    EXPECT_EQ(seen, std::vector<std::string>{shown});
    EXPECT_EQ(ReadFile(dir / "new" / "homeward.log"), shown + "\n");
}

// No file is opened here, so sinks must work without one.
TEST_F(LogTest, SinksSeeEveryLineUntilRemoved) {
    std::vector<std::string> seen;
    int handle = engine::Log::AddSink([&](const std::string& line) { seen.push_back(line); });
    engine::Log::Write("one");
    engine::Log::RemoveSink(handle);
    engine::Log::Write("two");
    EXPECT_EQ(seen, std::vector<std::string>{"one"});
}

}  // namespace
