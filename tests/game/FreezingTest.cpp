/*
 * Checks what the cold does to the figure: a meter fills by 0.06 a second towards 3, slows the
 * walk on the way and locks it when full, while F presses, twirling or a checkpoint bring it down
 * again. The tests write to the meter, the door flag or the keys, run simulated frames and read
 * the meter and the player back. Press and FreezeSolid step the scene themselves, so their frames
 * count as time too.
 */
#include <vector>

#include "engine/input/Input.h"
#include "game/flow/CollectWaterManager.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "tests/game/WaterTestScene.h"

namespace {

class FreezingTest : public WaterTestScene {
protected:
    void SetUp() override {
        Build(3);
        StartControl();
    }
    // Key down and key up get a frame each, so presses in a row reach the game as separate ones.
    void Press(const char* key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }
    // Fills the meter, then needs one frame for the state to follow. A failed ASSERT leaves this
    // helper but not the calling test.
    void FreezeSolid() {
        meter->curFreezingValue = meter->freezingCapacity;
        Step();
        ASSERT_TRUE(meter->IsFreezing());
    }
};

TEST_F(FreezingTest, FreezesSolidAfterFiftySecondsOfCold) {
    Run(49.9f);
    EXPECT_EQ(meter->freezingState, FreezingState::Accumulate);
    Run(0.2f);
    EXPECT_EQ(meter->freezingState, FreezingState::Freezing);
    EXPECT_TRUE(player->iceRenderer->activeSelf());
    EXPECT_FLOAT_EQ(player->speed, player->normalSpeed * 0.6f);
}

TEST_F(FreezingTest, ColdSlowsTheFigureInTwoSteps) {
    struct Case {
        float seconds;  // since the start
        float factor;
    };
    float elapsed = 0;
    // At 0.06 a second the meter holds 0.75 after 12.5 s and 2.1 after 35 s, a quarter and 70 % of
    // 3; the cases sit 0.1 s either side of both.
    for (Case c : std::vector<Case>{{12.4f, 1.f}, {12.6f, 0.8f}, {34.9f, 0.8f}, {35.1f, 0.6f}}) {
        Run(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_FLOAT_EQ(player->speed, player->normalSpeed * c.factor) << c.seconds;
    }
}

TEST_F(FreezingTest, FrozenFigureCannotWalkEvenWithControl) {
    FreezeSolid();
    engine::Input::SetKey("D", true);
    Step();
    EXPECT_EQ(input->Move(), 0);
    EXPECT_FALSE(input->CheckControl());
}

TEST_F(FreezingTest, SixteenPressesBreakFreeWithCracksAtTheSixthAndEleventh) {
    FreezeSolid();
    for (int press = 1; press <= 15; ++press) {
        Press("F");
        // Presses 1 to 5 leave no crack (-1), 6 to 10 show crack 0 and 11 to 15 crack 1; the
        // sixteenth, below, breaks free.
        int crack = press >= 11 ? 1 : press >= 6 ? 0 : -1;
        EXPECT_EQ(meter->curBreakFreezingLevel, crack) << "press " << press;
        EXPECT_TRUE(meter->IsFreezing()) << "press " << press;
    }
    EXPECT_TRUE(player->freezingBreakImages[0]->activeSelf());
    EXPECT_TRUE(player->freezingBreakImages[1]->activeSelf());
    Press("F");
    EXPECT_EQ(meter->freezingState, FreezingState::Accumulate);
    EXPECT_EQ(meter->curBreakFreezingLevel, -1);
    EXPECT_EQ(meter->curUnfreezingClickNumber, 0);
    // A bound and not 0, because cold may return within the press's own frames.
    EXPECT_LT(meter->curFreezingValue, 0.01f);
    EXPECT_FLOAT_EQ(player->speed, player->normalSpeed);
    EXPECT_FALSE(player->iceRenderer->activeSelf());
    engine::Input::SetKey("D", true);
    Step();
    EXPECT_EQ(input->Move(), 1) << "walking is back";
}

TEST_F(FreezingTest, PressesBeforeFreezingDoNotCount) {
    Press("F");
    Press("F");
    FreezeSolid();
    EXPECT_EQ(meter->curUnfreezingClickNumber, 0);
}

TEST_F(FreezingTest, ShelterKeepsTheColdOutButABenchDoesNot) {
    collision->inDoor = true;
    Run(5);
    EXPECT_EQ(meter->curFreezingValue, 0);
    // inDoor is still true, so the bench state alone lets the cold in.
    states->state = PlayerState::OnBench;
    Run(5);
    EXPECT_NEAR(meter->curFreezingValue, 5 * 0.06f, 1e-3);
}

TEST_F(FreezingTest, TwirlingThawsAndReleasingStopsTheThawAtOnce) {
    meter->curFreezingValue = 2;
    engine::Input::SetKey("T", true);
    Step();
    EXPECT_EQ(meter->freezingState, FreezingState::Unfreezing);
    Run(1);
    EXPECT_NEAR(meter->curFreezingValue, 1.5f, 1e-3);
    engine::Input::SetKey("T", false);
    Step();
    EXPECT_EQ(meter->freezingState, FreezingState::Accumulate);
    float after = meter->curFreezingValue;
    Run(1);
    EXPECT_NEAR(meter->curFreezingValue, after + 0.06f, 1e-3);
}

TEST_F(FreezingTest, CheckpointWarmsOverAThirdOfASecondPerUnit) {
    meter->curFreezingValue = 1.5f;
    meter->RecoverFreezing(false);
    EXPECT_FLOAT_EQ(meter->freezingTween->Duration(), 0.5f);
    // Warming 1.5 units takes 0.5 s; the last 0.1 s adds 0.006 of new cold.
    Run(0.6f);
    EXPECT_NEAR(meter->curFreezingValue, 0.1f * 0.06f, 0.01f);
    EXPECT_FLOAT_EQ(player->speed, player->normalSpeed);
}

}  // namespace
