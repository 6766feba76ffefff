// The components that dress a street by the stored level: which objects and pictures show, the snow on the
// forest, the street lights and their fade at the finale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/core/DEF.h"
#include "game/dressing/ForestObject.h"
#include "game/dressing/LevelControl.h"
#include "game/dressing/LevelControl_Image.h"
#include "game/dressing/LevelControl_Unactive.h"
#include "game/dressing/SpriteChangeByLevel.h"
#include "game/dressing/StreetLightManager.h"
#include "tests/engine/TweenTestClock.h"

namespace {

// Gives each test an empty world and store and gathers log lines. The tests share one order: store
// the level, build the objects, set the components' fields, then run the starts, after which the
// result can be read.
class DressingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::KeyValueStore::Main().DeleteAll();
        sink = engine::Log::AddSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        engine::World::Reset();
        engine::KeyValueStore::Main().DeleteAll();
    }
    static engine::World& world() { return engine::World::Get(); }
    // Has to come before RunStarts, since the components settle what to show by the level stored
    // at that time.
    static void PlayLevel(int level) { engine::KeyValueStore::Main().SetInt(DEF::Level, level); }
    engine::GameObject* Object(const char* name, engine::GameObject* parent = nullptr) {
        return world().CreateObject(name, parent);
    }
    // Compares whole lines, so a change in the wording of a logged message fails the tests that
    // ask for it.
    bool Logged(const std::string& line) const {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }

    // Drives the fades without real time: ten steps are one second, so a step is 0.1 s.
    TweenTestClock clock;
    std::vector<std::string> log;
    int sink = 0;
};

TEST_F(DressingTest, AnObjectOfOneLevelIsGoneInTheOthers) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        // A start runs once per component, so each level needs a new world and new objects.
        engine::World::Reset();
        PlayLevel(level);
        auto* only2 = Object("OnlyInTwo");
        only2->AddComponent<LevelControl>()->activeLevel = 2;
        auto* not2 = Object("NotInTwo");
        not2->AddComponent<LevelControl_Unactive>()->unactiveLevel = 2;
        // The level fields were set after AddComponent returned, so the components can act on them
        // no earlier than here.
        world().RunStarts();
        EXPECT_EQ(only2->activeSelf(), level == 2);
        EXPECT_EQ(not2->activeSelf(), level != 2);
    }
}

TEST_F(DressingTest, PicturesHiddenOnOneLevelHideThereOnlyAndTheirObjectsStayActive) {
    struct Case {
        bool activeOnLevel;
        int level, played;
        bool shown;
    };
    // A picture is shown when "played equals level" has the same truth value as activeOnLevel. For
    // {true, 3, 2} the levels differ while the flag is true, so it is hidden; for {false, 3, 1}
    // they differ and the flag is false, so it is shown.
    const Case cases[] = {
        {false, 3, 3, false}, {false, 3, 1, true}, {false, 3, 2, true}, {true, 3, 3, true}, {true, 3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "activeOnLevel " << c.activeOnLevel << ", played " << c.played);
        engine::World::Reset();
        PlayLevel(c.played);
        auto* root = Object("Sign");
        auto* own = root->AddComponent<engine::SpriteRenderer>();
        auto* child = Object("Child", root);
        auto* sprite = child->AddComponent<engine::SpriteRenderer>();
        auto* image = child->AddComponent<engine::ui::Image>();
        auto* control = root->AddComponent<LevelControl_Image>();
        control->activeOnLevel = c.activeOnLevel;
        control->level = c.level;
        world().RunStarts();
        EXPECT_EQ(own->enabled(), c.shown);
        EXPECT_EQ(sprite->enabled(), c.shown);
        EXPECT_EQ(image->enabled(), c.shown);
        // Hiding switches off the renderers and the image, not the object, so whatever else sits
        // on it stays active.
        EXPECT_TRUE(child->activeSelf());
    }
}

TEST_F(DressingTest, EveryPictureBelowTakesTheLevelsPicture) {
    PlayLevel(2);
    auto* root = Object("Tree");
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    auto* leaf = Object("Leaf", root)->AddComponent<engine::SpriteRenderer>();
    // Pictures are listed from level 1 on, so level 2 takes index 1, "Night".
    root->AddComponent<SpriteChangeByLevel>()->sprites = {"Dusk", "Night", "Snow"};
    world().RunStarts();
    EXPECT_EQ(own->sprite, "Night");
    EXPECT_EQ(leaf->sprite, "Night");
}

TEST_F(DressingTest, ALevelWithoutAPictureKeepsThePlacedOneAndSaysSo) {
    PlayLevel(3);
    auto* root = Object("Tree");
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    own->sprite = "Placed";
    // Level 3 would need index 2, but the list ends at index 1.
    root->AddComponent<SpriteChangeByLevel>()->sprites = {"Dusk", "Night"};
    world().RunStarts();
    EXPECT_EQ(own->sprite, "Placed");
    EXPECT_TRUE(Logged("SpriteChangeByLevel on \"Tree\": no picture for level 3 (it has 2)"));
}

TEST_F(DressingTest, ForestSnowShowsInTheSnowyLevelOnly) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        engine::World::Reset();
        PlayLevel(level);
        auto* tree = Object("Tree");
        auto* snow = Object("Snow", tree);
        // Starts hidden, so in level 3 the component has to switch it on, while in levels 1 and 2
        // it must stay as it was placed.
        snow->SetActive(false);
        tree->AddComponent<ForestObject>();
        world().RunStarts();
        EXPECT_EQ(snow->activeSelf(), level == 3);
    }
}

class StreetLightTest : public DressingTest {
protected:
    // Two lamps placed unlit, as the street places them.
    void BuildStreet(int level) {
        PlayLevel(level);
        street = Object("StreetLights");
        for (const char* name : {"Lamp_0", "Lamp_1"}) {
            auto* light = Object(name, street);
            lights.push_back(light->AddComponent<engine::Light2D>());
            lights.back()->intensity = 1.3f;
            // Placed inactive before the manager exists, so a lamp found burning after the starts
            // was lit by the manager.
            light->SetActive(false);
        }
        manager = street->AddComponent<StreetLightManager>();
        world().RunStarts();
    }

    engine::GameObject* street = nullptr;
    StreetLightManager* manager = nullptr;
    std::vector<engine::Light2D*> lights;
};

TEST_F(StreetLightTest, AtDuskTheLampsStayAsPlacedAndTheFinaleHasNothingToFade) {
    BuildStreet(1);
    // At level 1 the manager gathers no lamps, which is why Close has nothing to work on and just
    // logs.
    EXPECT_TRUE(manager->lights.empty());
    manager->Close();
    // Three seconds, longer than the 2.1 s by which the other tests find the lamps dark, so a fade
    // that started by mistake would show in the intensities.
    clock.Step(30);
    EXPECT_TRUE(Logged("No lights found to animate."));
    for (auto* light : lights) {
        EXPECT_FALSE(light->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(light->intensity, 1.3f);
    }
}

TEST_F(StreetLightTest, FromTheSecondEveningTheLampsBurnAndTheFinaleFadesThemTogether) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        engine::World::Reset();
        // The reset destroyed the lamps of the previous pass, and BuildStreet appends to this
        // list, so the old pointers must go first.
        lights.clear();
        // Otherwise the line logged at level 2 would satisfy the check at level 3.
        log.clear();
        BuildStreet(level);
        EXPECT_TRUE(Logged("Current intensity: 2"));
        for (auto* light : lights) EXPECT_TRUE(light->gameObject()->activeSelf());
        manager->Close();
        clock.Step(10);  // one second in: all still fading
        for (auto* light : lights) {
            EXPECT_GT(light->intensity, 0);
            EXPECT_LT(light->intensity, 1.3f);
        }
        // Brings the total to 21 steps, 2.1 s, by which time the fade has to have reached zero.
        clock.Step(11);
        for (auto* light : lights) EXPECT_FLOAT_EQ(light->intensity, 0);
    }
}

TEST_F(StreetLightTest, ALampGoneBeforeTheFinaleIsSkipped) {
    BuildStreet(2);
    // The manager gathered both lamps during the starts, so its list still has an entry for the
    // one removed here.
    world().Destroy(lights[0]->gameObject());
    // Completes the removal before Close runs, so the fade meets a lamp that is already gone.
    world().EndFrame();
    manager->Close();
    clock.Step(21);
    // Only the second lamp may be read; the pointer to the first one no longer leads to an object.
    EXPECT_FLOAT_EQ(lights[1]->intensity, 0);
}

}  // namespace
