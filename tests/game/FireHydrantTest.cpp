// A hydrant's start by level and kind, its jets' timers, and which jet a figure stands in.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/hazards/FireHydrant.h"
#include "game/hazards/FireHydrantManager.h"
#include "game/hazards/FireHydrant_Water.h"
#include "tests/engine/TweenTestClock.h"

namespace {

// A hydrant at x = 10 under its manager, both jets placed dry and both caps on, and a figure.
class FireHydrantTest : public ::testing::Test {
protected:
    // The level lives in the key-value store, which resetting the world does not clear, so both
    // are emptied before and after each test.
    void SetUp() override {
        engine::World::Reset();
        engine::KeyValueStore::Main().DeleteAll();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::KeyValueStore::Main().DeleteAll();
    }
    static engine::World& world() { return engine::World::Get(); }

    // Stores the level first, then builds the whole tree without running any starts. The kind is
    // set after the component is added, so a test must call RunStarts afterwards for the hydrant
    // to open its jets by level and kind.
    FireHydrant* Build(int level, FireHydrantType type) {
        engine::KeyValueStore::Main().SetInt(DEF::Level, level);
        world().CreateObject("ArchivesManager")->AddComponent<ArchivesManager>();
        engine::GameObject* root = world().CreateObject("FireHydrantManager");
        manager = root->AddComponent<FireHydrantManager>();
        figure = world().CreateObject("Player");
        manager->figure = figure;
        engine::GameObject* body = world().CreateObject("FireHydrant_0", root);
        body->transform()->SetLocalPosition({10, 0});
        for (const char* name : {"Image_FireHydrantLeft", "Image_FireHydrantRight", "Image_FireHydrantProtected"})
            world().CreateObject(name, body);
        const std::pair<const char*, float> edges[] = {
            {"LeftEdge", -0.3f}, {"RightEdge", 0.3f}, {"LeftBottomEdge", -4}, {"RightBottomEdge", 4}};
        // These offsets are local to the body at x = 10, so the hydrant's own edges stand at 9.7
        // and 10.3 in the world, and the bottom edges at 6 and 14.
        for (const auto& [name, x] : edges) world().CreateObject(name, body)->transform()->SetLocalPosition({x, 0});
        left = Jet(body, "Splashes_Left");
        right = Jet(body, "Splashes_Right");
        FireHydrant* hydrant = body->AddComponent<FireHydrant>();
        hydrant->type = type;
        return hydrant;
    }
    // The jet is switched off before its components are added, so a jet found active later was
    // opened by the hydrant's start.
    static FireHydrant_Water* Jet(engine::GameObject* body, const char* name) {
        engine::GameObject* jet = world().CreateObject(name, body);
        jet->SetActive(false);
        jet->AddComponent<engine::Animator>();
        return jet->AddComponent<FireHydrant_Water>();
    }
    // A lone jet, already spraying, with its timings.
    FireHydrant_Water* LoneJet(float timeSpan, float duration, float delay) {
        // The object stays active, unlike the jets under a hydrant. Timings are set after the
        // component is added, so they count only for what runs from RunStarts on.
        engine::GameObject* jet = world().CreateObject("Splashes_Right");
        jet->AddComponent<engine::Animator>();
        auto* water = jet->AddComponent<FireHydrant_Water>();
        water->timeSpan = timeSpan;
        water->duration = duration;
        water->delay = delay;
        return water;
    }
    // Reads the animator's flag, not whether the object is active: a jet between two sprays is
    // still active but not on. The jet's animator reference must be set, so call this after the
    // starts.
    static bool On(FireHydrant_Water* jet) { return jet->animator->GetBool("StartSplash"); }
    // Plays whole frames of 0.1 s, moving the clock before each update so that components see the
    // new time. Adding 0.5 rounds to the nearest frame: 2.4 s gives 24 frames even if the product
    // falls just under 24.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            clock.Step(1, 0.1f);
            world().RunUpdate();
        }
    }
    // The named child must exist, as the result of Find is used directly. Only the child's own
    // flag is read, not its parents'.
    static bool Active(FireHydrant* h, const char* child) {
        return h->transform()->Find(child)->gameObject()->activeSelf();
    }

    TweenTestClock clock;
    FireHydrantManager* manager = nullptr;
    engine::GameObject* figure = nullptr;
    FireHydrant_Water* left = nullptr;
    FireHydrant_Water* right = nullptr;
};

TEST_F(FireHydrantTest, TheStartOpensTheJetsOfItsKindFromTheSecondStreetOn) {
    struct Case {
        int level;
        FireHydrantType type;
        bool leftOn, rightOn;
    };
    // On level 1 the jets stay shut for both kinds tried; from level 2 the kind decides which side
    // opens.
    const Case cases[] = {
        {1, FireHydrantType::Both, false, false}, {1, FireHydrantType::Left, false, false},
        {2, FireHydrantType::Both, true, true},   {2, FireHydrantType::Left, true, false},
        {3, FireHydrantType::Right, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", type " << static_cast<int>(c.type));
        // SetUp runs once for the whole table, so each case clears the previous hydrant itself.
        // Build then overwrites the stored level.
        engine::World::Reset();
        FireHydrant* h = Build(c.level, c.type);
        world().RunStarts();
        EXPECT_EQ(left->gameObject()->activeSelf(), c.leftOn);
        EXPECT_EQ(right->gameObject()->activeSelf(), c.rightOn);
        EXPECT_EQ(Active(h, "Image_FireHydrantLeft"), !c.leftOn) << "a side's cap shows while its jet is shut";
        EXPECT_EQ(Active(h, "Image_FireHydrantRight"), !c.rightOn);
    }
}

TEST_F(FireHydrantTest, AJetWithANegativeTimeSpanSpraysFromTheFirstFrameAndNeverStops) {
    // The duration of 0.5 s would run out within the first second played, so staying on for 30 s
    // shows that the negative time span overrides it.
    FireHydrant_Water* jet = LoneJet(-1, 0.5f, 0);
    world().RunStarts();
    EXPECT_TRUE(On(jet));
    for (int second = 0; second < 30; ++second) {
        Play(1);
        ASSERT_TRUE(On(jet)) << "after " << second + 1 << " s";
    }
}

TEST_F(FireHydrantTest, ADelayKeepsTheJetAsItWasUntilItsTimerStarts) {
    // Spraying for half a second once the timer runs: without the delay it would stop at 0.6 s.
    FireHydrant_Water* jet = LoneJet(3, 0.5f, 2);
    world().RunStarts();
    // Switched on by hand because the delay leaves the flag untouched. A jet that was off from the
    // start could not show that the delay changes nothing.
    jet->animator->SetBool("StartSplash", true);
    Play(2.4f);
    EXPECT_TRUE(On(jet)) << "still in its delay, and then not yet past its half second";
    // The clock goes from 2.4 s to 2.8 s, past the 2 s delay plus 0.5 s of spray. The next two
    // plays reach 5.3 s, before the three dry seconds end at about 5.5 s, and 6.0 s, after them.
    Play(0.4f);
    EXPECT_FALSE(On(jet)) << "half a second after the delay";
    Play(2.5f);
    EXPECT_FALSE(On(jet)) << "shut for its three seconds";
    Play(0.7f);
    EXPECT_TRUE(On(jet));
}

TEST_F(FireHydrantTest, AFigureOnOneSideStandsOnlyInThatSidesJet) {
    FireHydrant* h = Build(2, FireHydrantType::Both);
    world().RunStarts();
    figure->transform()->SetLocalPosition({8, 0});
    // The figure at 8 is left of the hydrant at 10 and inside the left bottom edge at 6.
    // GetCurWater both answers and, on a yes, records the jet in the manager, so each call is
    // followed by a look at that record.
    EXPECT_FALSE(h->GetCurWater(right));
    EXPECT_FALSE(manager->curWater) << "the right jet is not recorded";
    EXPECT_TRUE(h->GetCurWater(left));
    EXPECT_EQ(manager->curWater.get(), left);
    figure->transform()->SetLocalPosition({12, 0});
    EXPECT_FALSE(h->GetCurWater(left));
    EXPECT_EQ(manager->curWater.get(), left) << "a jet the figure is not in leaves the record alone";
    EXPECT_TRUE(h->GetCurWater(right));
    EXPECT_EQ(manager->curWater.get(), right);
}

TEST_F(FireHydrantTest, OnlyAFigureStrictlyBetweenTheEdgesIsBehindTheHydrant) {
    FireHydrant* h = Build(2, FireHydrantType::Both);
    world().RunStarts();
    // The values 9.7 and 10.3 fall on the edges themselves and count as outside, while 10.29 is
    // just within.
    for (const auto& [x, behind] : {std::pair{10.0f, true}, {10.29f, true}, {10.3f, false}, {9.7f, false}}) {
        figure->transform()->SetLocalPosition({x, 0});
        EXPECT_EQ(h->CheckEdge(), behind) << "x " << x;
    }
}

}  // namespace
