/*
 * Runs the demo scene through the real frame loop, once per screen size, and checks that it draws
 * several renderers and that the saved screenshot is more than an almost empty file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/DrawSystem.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "tests/engine/RenderFixture.h"

namespace {

class RenderDemoScene : public rendertest::RenderFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Draws the backend demo at both reference sizes and leaves the pictures in the temp folder
// (homeward-demo-WxH.png) for a person to look at.
TEST_P(RenderDemoScene, DrawsTheDemoSceneAndSavesAScreenshot) {
    auto [w, h] = GetParam();
    // The fixture has already opened video at 1920 x 1080; this opens it again at the size under
    // test.
    OpenVideo(w, h);
    engine::World::Get().LoadSceneNow("DemoBackend", false);
    // Half a second of scene time in fixed steps, so the picture does not depend on the machine's
    // speed.
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Step(1.f / 60.f, true);
    EXPECT_GT(engine::DrawSystem::lastFrame().renderers, 5);
    auto file = std::filesystem::temp_directory_path() /
                ("homeward-demo-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    ASSERT_TRUE(engine::Platform::Current().video().SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

// Names each case by its size, such as 1280x720, instead of by its index.
INSTANTIATE_TEST_SUITE_P(Sizes, RenderDemoScene, ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& p) {
                             return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
