// What the SDL platform starts, and when: a window's first frame waits for nothing it does not need.
#include <gtest/gtest.h>

#include "engine/backend/SdlPlatform.h"
#include "engine/platform/VideoDevice.h"

namespace engine {
namespace {

using backend::SdlPlatform;

class PlatformStart : public ::testing::Test {
protected:
    void SetUp() override { SdlPlatform::Install(); }
    // The video is closed first because it is reached through the current platform, which the next
    // line takes away.
    void TearDown() override {
        Platform::Current().video().Close();
        Platform::Install(nullptr);
    }
    static void Open(bool headless) {
        VideoOptions o;
        o.headless = headless;
        o.width = 320;
        o.height = 180;
        o.fullscreen = false;
        Platform::Current().video().Open(o);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Platform::Current().video().isOpen());
    }
    static bool ControllersStarted() { return SdlPlatform::Get().controllersStarted(); }
};

TEST_F(PlatformStart, AWindowStartsGameControllersOnceItsFirstFrameIsShown) {
    Open(false);
    Platform::Current().PumpEvents();
    EXPECT_FALSE(ControllersStarted()) << "the first frame does not wait for the pads";
    // The order matters: the pump before the first Present must not start the controllers, and the
    // pump after it must have done so.
    Platform::Current().video().Present();
    Platform::Current().PumpEvents();
    EXPECT_TRUE(ControllersStarted());
}

TEST_F(PlatformStart, AHeadlessRunNeverStartsGameControllers) {
    Open(true);
    // In a window the second pump, the first one after a Present, would already have started them.
    // Three rounds go past that point.
    for (int frame = 0; frame < 3; ++frame) {
        Platform::Current().PumpEvents();
        Platform::Current().video().Present();
    }
    EXPECT_FALSE(ControllersStarted()) << "a headless run plays its input script alone";
}

}  // namespace
}  // namespace engine
