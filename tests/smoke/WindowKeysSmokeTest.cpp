/*
 * Runs this test binary inside itself to check keyboard input end to end. The outer test picks a
 * display number, waits for the X server's socket, launches the inner test through a shell and
 * judges it by exit status and printed summary. HOMEWARD_SMOKE_CHILD tells the two processes
 * apart, so each test skips itself in the other's. The inner test opens the window, has keys sent
 * to it and pumps frames until the actions respond or the tries run out.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Video.h"
#include "game/input/InputActionControl.h"

// Keys typed into a real window on an X server reach the action map. The parent test starts a private
// Xvfb and runs the child test in a fresh process of this binary, so no other test's SDL state (the
// dummy video driver) is in the way. Keys are sent through the X server with xdotool.
namespace {

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A number counts as taken if either its lock file or its socket exists; -1 means 90 to 139 are
// all in use.
int FreeDisplay() {
    for (int n = 90; n < 140; ++n)
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return n;
    return -1;
}

pid_t StartXvfb(int display) {
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string name = ":" + std::to_string(display);
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr);
        // Reached only if execlp fails. _exit ends the forked copy at once, without running the
        // test process's exit handlers or going on with its tests.
        _exit(127);
    }
    return pid;
}

// Polls `done` every 10 ms, at most `tries` times.
bool WaitFor(const std::function<bool()>& done, int tries) {
    for (int i = 0; i < tries; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, since the condition may have come true during the final sleep.
    return done();
}

const std::string kFile = std::string(HOMEWARD_SOURCE_ASSETS) + "/Settings/InputActions.json";

}  // namespace

TEST(WindowKeysSmokeTest, KeysSentToARealWindowReachTheActionMap) {
    if (std::getenv("HOMEWARD_SMOKE_CHILD")) GTEST_SKIP() << "inside the child";
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    int display = FreeDisplay();
    ASSERT_GE(display, 0) << "no free X display number";
    pid_t xvfb = StartXvfb(display);
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    // 500 tries of 10 ms give the server about five seconds.
    bool up = WaitFor([&] { return std::filesystem::exists(socket); }, 500);

    int status = -1;
    if (up) {
        // The path uses this process's pid because /proc/self would name the shell that popen
        // starts.
        std::string command = "HOMEWARD_SMOKE_CHILD=1 DISPLAY=:" + std::to_string(display) +
                              " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_filter='WindowKeysSmokeChild.*' 2>&1";
        FILE* child = popen(command.c_str(), "r");
        std::string output;
        char buffer[512];
        while (child && fgets(buffer, sizeof buffer, child)) output += buffer;
        status = child ? pclose(child) : -1;
        EXPECT_EQ(status, 0) << output;
        // A skipped test also exits with 0, so the summary must show that one test really passed.
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    }
    // The server is stopped and reaped before the assertion on its start, which would return early
    // and leave it running.
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    ASSERT_TRUE(up) << "Xvfb did not start on :" << display;
}

TEST(WindowKeysSmokeChild, TypedKeysArePressedAndReleasedInTheGameplayMap) {
    if (!std::getenv("HOMEWARD_SMOKE_CHILD")) GTEST_SKIP() << "run by WindowKeysSmokeTest";
    engine::VideoOptions options;
    options.width = 640;
    options.height = 360;
    options.fullscreen = false;
    engine::Video::Open(options);
    ASSERT_TRUE(engine::Video::isOpen());
    engine::Input::InstallFrameHook();
    InputActionControl control(kFile);
    control.Enable();
    auto frame = [] {
        engine::Video::PumpEvents();
        engine::Input::BeginFrame();
    };
    frame();
    // Only keydown is sent, so the key is still held while the frames below are polled.
    ASSERT_EQ(std::system("xdotool search --sync --name 'Homeward in the Rain' windowfocus --sync keydown f"), 0);
    bool pressed = WaitFor(
        [&] {
            frame();
            return control.Gameplay().Interactive()->IsPressed();
        },
        300);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(control.UI().Confirm()->IsPressed());
    ASSERT_EQ(std::system("xdotool keyup f keydown Left"), 0);
    bool moved = WaitFor(
        [&] {
            frame();
            return control.Gameplay().Move()->ReadValue<engine::Vec2>().x < 0;
        },
        300);
    EXPECT_TRUE(moved);
    // F was released before Left went down, so once Left has arrived the release has too.
    EXPECT_FALSE(control.Gameplay().Interactive()->IsPressed());
    std::system("xdotool keyup Left");
    engine::Video::Close();
}
