#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <SDL_image.h>

#include "engine/backend/SdlPlatform.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/input/InputActionControl.h"

// Tests in a real window on an X server, with SDL's default renderer: keys typed into the window reach
// the action map, and the renderer's own blend modes give the picture the engine asks for. The parent
// test starts a private Xvfb and runs the child tests in a fresh process of this binary, so no other
// test's SDL state (the dummy video driver) is in the way. Keys are sent through the X server with xdotool.
namespace {

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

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
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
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
    return done();
}

const std::string kFile = std::string(HOMEWARD_SOURCE_ASSETS) + "/Settings/InputActions.json";

}  // namespace

// `--window WxH` plays in a window of that size even when the stored setting is full screen: with no
// window manager to grow it, a full-screen request left a small window that the game drew as if it
// filled the display.
void ExpectAWindowOfTheSizeAsked(int display) {
    auto dir = std::filesystem::temp_directory_path() / ("homeward-window-size-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string shot = (dir / "shot.png").string();
    std::string command = "DISPLAY=:" + std::to_string(display) + " SDL_AUDIODRIVER=dummy " + HOMEWARD_BINARY +
                          " --scene DemoBackend --window 1280x720 --frames 5 --screenshot " + shot + " --store " +
                          (dir / "store").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 1280);
    EXPECT_EQ(picture->h, 720);
    SDL_FreeSurface(picture);
    std::filesystem::remove_all(dir);
}

TEST(WindowSmokeTest, ChildTestsPassInARealWindow) {
    if (std::getenv("HOMEWARD_SMOKE_CHILD")) GTEST_SKIP() << "inside the child";
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    int display = FreeDisplay();
    ASSERT_GE(display, 0) << "no free X display number";
    pid_t xvfb = StartXvfb(display);
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    bool up = WaitFor([&] { return std::filesystem::exists(socket); }, 500);

    int status = -1;
    if (up) {
        std::string command = "HOMEWARD_SMOKE_CHILD=1 DISPLAY=:" + std::to_string(display) +
                              " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_filter='WindowSmokeChild.*' 2>&1";
        FILE* child = popen(command.c_str(), "r");
        std::string output;
        char buffer[512];
        while (child && fgets(buffer, sizeof buffer, child)) output += buffer;
        status = child ? pclose(child) : -1;
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 4 tests"), std::string::npos) << output;
        ExpectAWindowOfTheSizeAsked(display);
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    ASSERT_TRUE(up) << "Xvfb did not start on :" << display;
}

// The child tests run in the fresh process, in a small window of their own.
class WindowSmokeChild : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("HOMEWARD_SMOKE_CHILD")) GTEST_SKIP() << "run by WindowSmokeTest";
        engine::VideoOptions options;
        options.width = 640;
        options.height = 360;
        options.fullscreen = false;
        engine::backend::SdlPlatform::Install();
        video().Open(options);
        ASSERT_TRUE(video().isOpen());
    }
    void TearDown() override {
        if (video().isOpen()) video().Close();
        engine::Platform::Install(nullptr);
    }
    static engine::VideoDevice& video() { return engine::Platform::Current().video(); }
};

TEST_F(WindowSmokeChild, TypedKeysArePressedAndReleasedInTheGameplayMap) {
    InputActionControl control(kFile);
    control.Enable();
    auto frame = [] {
        engine::Platform::Current().PumpEvents();
        engine::Input::BeginFrame();
    };
    frame();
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
    EXPECT_FALSE(control.Gameplay().Interactive()->IsPressed());
    std::system("xdotool keyup Left");
}

// The ambient light is folded into the colours of the world's draws and the lit parts are drawn with a
// doubled multiply; on the real renderer both must give what a plain multiply of the frame would.
TEST_F(WindowSmokeChild, AmbientFoldedIntoColoursAndADoubledMultiplyLightTheFrame) {
    auto& b = static_cast<engine::backend::SdlRenderer&>(*engine::RenderBackend::Current());
    ASSERT_TRUE(b.Supports(engine::BlendMode::MultiplyDouble));
    const engine::Color ambient{0.8f, 0.9f, 0.6f, 1}, lit{1, 0.95f, 0.7f, 1};
    b.BeginFrame();
    b.SetAmbient(ambient);
    b.Clear({1, 1, 1, 1});
    b.FillRect({{0, 0}, {100, 100}}, {0.5f, 0.5f, 0.5f, 1}, engine::BlendMode::Alpha);
    b.SetAmbient({1, 1, 1, 1});
    engine::TexturePtr white = b.LoadPicture("builtin:white", 0, 0);
    ASSERT_TRUE(white);
    engine::Color tint{lit.r * 0.5f / ambient.r, lit.g * 0.5f / ambient.g, lit.b * 0.5f / ambient.b, 1};
    b.DrawTexture(*white, {{16, 16}, {32, 32}}, {{300, 0}, {100, 100}}, 0, {}, false, false, tint,
                  engine::BlendMode::MultiplyDouble);
    SDL_Surface* shot = b.ReadPixels();
    ASSERT_TRUE(shot);
    auto channels = [&](int x, int y) {
        Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
        return std::array<int, 3>{static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
                                  static_cast<int>(p & 255)};
    };
    auto expectNear = [&](int x, int y, std::array<float, 3> want) {
        auto got = channels(x, y);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], want[k] * 255, 2.5) << "pixel " << x << "," << y << " channel " << k;
    };
    expectNear(200, 50, {ambient.r, ambient.g, ambient.b});                      // cleared white, darkened
    expectNear(50, 50, {0.5f * ambient.r, 0.5f * ambient.g, 0.5f * ambient.b});  // grey, darkened
    expectNear(350, 50, {lit.r, lit.g, lit.b});                                  // white under the light
    SDL_FreeSurface(shot);
}

// Away from the lights the ambient goes into the colours of the draws, cut at the lit part's edge, and
// only the lit part is multiplied: on the real renderer the frame must look as a multiply of it all
// would, with no seam along the edge, for upright draws and turned ones alike.
TEST_F(WindowSmokeChild, DrawsDarkenedOutsideTheLitPartsMatchAMultiplyOfTheWholeFrame) {
    auto& b = static_cast<engine::backend::SdlRenderer&>(*engine::RenderBackend::Current());
    const engine::Color ambient{0.3f, 0.35f, 0.45f, 1};
    const engine::Rect lit{{200, 0}, {200, 360}};
    b.BeginFrame();
    b.SetAmbient(ambient);
    ASSERT_TRUE(b.SetLitParts({lit}));
    b.Clear({1, 1, 1, 1});
    b.FillRect({{100, 100}, {200, 50}}, {0.5f, 0.5f, 0.5f, 0.8f}, engine::BlendMode::Alpha);
    engine::TexturePtr white = b.LoadPicture("builtin:white", 0, 0);
    ASSERT_TRUE(white);
    b.DrawTexture(*white, {{0, 0}, {static_cast<float>(white->width()), static_cast<float>(white->height())}},
                  {{150, 200}, {100, 100}}, 30, {50, 50}, false, false, {0.2f, 0.6f, 1, 0.5f},
                  engine::BlendMode::Alpha);
    b.SetAmbient({1, 1, 1, 1});
    b.FillRect(lit, ambient, engine::BlendMode::Multiply);
    SDL_Surface* shot = b.ReadPixels();
    ASSERT_TRUE(shot);
    auto channel = [&](int x, int y, int k) {
        Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
        return static_cast<int>(p >> (16 - 8 * k) & 255);
    };
    for (int k = 0; k < 3; ++k) {
        const float a = k == 0 ? ambient.r : k == 1 ? ambient.g : ambient.b;
        EXPECT_NEAR(channel(150, 50, k), a * 255, 2.5);
        EXPECT_NEAR(channel(250, 50, k), a * 255, 2.5);
        EXPECT_NEAR(channel(150, 125, k), (0.5f * 0.8f + 0.2f) * a * 255, 2.5);
        EXPECT_NEAR(channel(250, 125, k), (0.5f * 0.8f + 0.2f) * a * 255, 2.5);
        for (int y : {125, 240, 250, 260})
            EXPECT_NEAR(channel(199, y, k), channel(200, y, k), 2.5) << "a seam at the lit part's edge, y " << y;
    }
    SDL_FreeSurface(shot);
}

// The wet blur on the real renderer: a large white card on the grey-blue background, fully blurred,
// keeps its colour in the middle and the background's far from it, and its edge turns into a smooth,
// rising ramp some twenty pixels wide, with no step of more than a fraction of the contrast.
TEST_F(WindowSmokeChild, AFullyBlurredCardKeepsItsColoursAndEdgesTurnIntoSmoothRamps) {
    auto& b = static_cast<engine::backend::SdlRenderer&>(*engine::RenderBackend::Current());
    engine::World::Reset();
    // 9 x 6 units at 33 px a unit in the 640 x 360 window: 300 x 200 pixels from (170, 80).
    auto* card = engine::World::Get().CreateObject("Card")->AddComponent<engine::SpriteRenderer>();
    card->sprite = "builtin:white";
    card->size = {9, 6};
    card->color = {1, 1, 1, 1};
    auto* wet = engine::World::Get().CreateObject("Wet")->AddComponent<engine::PostProcessVolume>();
    wet->weight = 1;
    engine::DrawSystem::Draw(b);
    ASSERT_TRUE(engine::DrawSystem::lastFrame().blurred);
    SDL_Surface* shot = b.ReadPixels();
    ASSERT_TRUE(shot);
    auto red = [&](int x, int y) {
        return static_cast<int>(static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] >> 16 & 255);
    };
    const int background = red(20, 180), white = red(320, 180);
    EXPECT_NEAR(background, 0.43 * 255, 3);
    EXPECT_GE(white, 250);
    std::string ramp;
    int rising = 0, largestStep = 0;
    for (int x = 130; x < 210; ++x) {
        const int step = red(x + 1, 180) - red(x, 180);
        ramp += std::to_string(red(x, 180)) + " ";
        EXPECT_GE(step, -1) << "the ramp falls at x " << x << ": " << ramp;
        largestStep = std::max(largestStep, step);
        if (step > 0) ++rising;
    }
    EXPECT_GE(rising, 16) << ramp;
    EXPECT_LE(largestStep, (white - background) / 6) << ramp;
    SDL_FreeSurface(shot);
    engine::World::Reset();
}
