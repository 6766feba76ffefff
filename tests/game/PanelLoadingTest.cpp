/*
 * Checks that the loading curtain ignores a second fade in and that a fade out ends with it
 * transparent and inactive. The fixture creates the curtain from its prefab and records log lines
 * from then on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/Panel_Loading.h"
#include "tests/game/FlowTestScene.h"

namespace {

class PanelLoadingTest : public FlowTestScene {
protected:
    void SetUp() override {
        Load("Level1");
        AddManagers();
        curtain =
            engine::World::Get().InstantiatePrefab("Prefab/UI/Panel/Panel_Loading")->GetComponent<Panel_Loading>();
        sink = engine::Log::AddSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // Removed before the scene goes down, since the sink writes into this fixture's own list.
        engine::Log::RemoveSink(sink);
        FlowTestScene::TearDown();
    }
    Panel_Loading* curtain = nullptr;
    std::vector<std::string> lines;
    int sink = 0;
};

TEST_F(PanelLoadingTest, ASecondFadeInOnlyWritesItsLogLine) {
    curtain->FadeIn(2, false);
    // Taken after the first call, so a tween started by the second, despite its different
    // arguments, would raise the count.
    const int running = engine::TweenManager::ActiveCount();
    curtain->FadeIn(3, true);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FadeIn"), 2);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), running) << "one load per curtain";
    EXPECT_TRUE(curtain->inFade);
}

TEST_F(PanelLoadingTest, FadeOutOpensTheCurtainAndHidesIt) {
    curtain->FadeOut();
    // Runs slightly past the fade time so that the fade has finished and the hiding after it has
    // happened.
    Run(curtain->fadeTime + 0.1f);
    EXPECT_FLOAT_EQ(curtain->GetImage("Background")->color.a, 0);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

}  // namespace
