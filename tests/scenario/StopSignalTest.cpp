#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/TestFiles.h"

namespace fs = std::filesystem;

// A run that is told to stop by a signal ends as if the window had closed: it saves the store and
// writes its dump, where the default action would lose both.
namespace {

std::string Demo() { return std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Demo.json"; }

pid_t StartLongRun(const fs::path& dir) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string store = (dir / "store").string(), trace = (dir / "trace.jsonl").string(),
                dump = (dir / "dump.json").string();
    execl(HOMEWARD_BINARY, HOMEWARD_BINARY, "--headless", "--scene-file", Demo().c_str(), "--seconds", "100000",
          "--store", store.c_str(), "--trace", trace.c_str(), "--dump", dump.c_str(), "--language", "ja",
          "--sample-every", "1", static_cast<char*>(nullptr));
    _exit(127);
}

// The run is in its frames once the trace holds a sample; a minute without one is a broken run.
bool WaitUntilPlaying(const fs::path& trace) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ReadFile(trace).find("\"sample\"") == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsTheRunInOrderAndKeepsTheStoreAndTheDump) {
    fs::path dir = fs::temp_directory_path() /
                   ("homeward-signal-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir / "store");
    pid_t pid = StartLongRun(dir);
    ASSERT_GT(pid, 0);
    bool playing = WaitUntilPlaying(dir / "trace.jsonl");
    kill(pid, playing ? GetParam() : SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(playing);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // --language ja is stored at the start of the run and reaches the disk only at its end.
    EXPECT_NE(ReadFile(dir / "store" / "store.json").find("\"Language\""), std::string::npos);
    EXPECT_NE(ReadFile(dir / "dump.json").find("\"frame\""), std::string::npos);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGHUP, SIGQUIT, SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(sigabbrev_np(signal.param));
                         });

}  // namespace
