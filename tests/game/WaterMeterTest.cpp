/*
 * Checks the water meter: how fast rain and spray fill it, when it fails the run, how drying and
 * super armour hold it back, and what it changes in the figure's look and the blur. A test builds
 * a level, starts control, sets the umbrella or the water directly and runs frames. The capacity
 * is 1, so an amount of water is also the fraction filled. Failures are counted by the scene's own
 * listener, which also marks the run as failed.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/flow/CollectWaterManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/Umbrella.h"
#include "tests/game/WaterTestScene.h"

namespace {

class WaterMeterTest : public WaterTestScene {
protected:
    // A broken umbrella held up leaves the figure in the rain; a whole one shields it.
    void Expose(bool exposed) { umbrella->SetCurrentDurability(exposed ? 0.f : umbrella->totalDurability); }
};

struct RainCase {
    int level;
    float rate;
};

TEST_F(WaterMeterTest, RainFillsAtTheLevelsRateOnlyWhileExposed) {
    // Rates are per second: two seconds give 0.3, 0.5 and 0.3. The further second under a whole
    // umbrella must leave both the meter and the running total unchanged.
    for (RainCase c : std::vector<RainCase>{{1, 0.15f}, {2, 0.25f}, {3, 0.15f}}) {
        Build(c.level);
        StartControl();
        Expose(true);
        Run(2);
        EXPECT_NEAR(meter->curWater, 2 * c.rate, 1e-3) << "level " << c.level;
        Expose(false);
        Run(1);
        EXPECT_NEAR(meter->curWater, 2 * c.rate, 1e-3) << "level " << c.level;
        EXPECT_NEAR(meter->curCollectWater, 2 * c.rate, 1e-3) << "level " << c.level;
    }
}

TEST_F(WaterMeterTest, MeterReadsThisFramesPoseEvenWhenMadeBeforeTheFigure) {
    // Both creation orders are tried because they could change which component updates first. A
    // meter reading last frame's pose would miss the first 0.15 / 60 = 0.0025 of rain.
    for (bool meterFirst : {false, true}) {
        Build(1, false, meterFirst);
        StartControl();
        Expose(false);
        Step();
        ASSERT_FLOAT_EQ(meter->curWater, 0) << "meter first: " << meterFirst;
        // Lowering the whole umbrella uncovers the figure in the frame the key goes down.
        engine::Input::SetKey("S", true);
        Step();
        EXPECT_EQ(player->umbrellaState(), UmbrellaState::Forward);
        EXPECT_NEAR(meter->curWater, 0.15f / 60, 1e-5) << "meter first: " << meterFirst;
        engine::Input::SetKey("S", false);
        Step();
        EXPECT_NEAR(meter->curWater, 0.15f / 60, 1e-5) << "raised again, the rain stops that frame";
    }
}

TEST_F(WaterMeterTest, NothingGathersBeforeControlStarts) {
    Build(2);
    Expose(true);
    Run(1);
    EXPECT_EQ(meter->curWater, 0);
}

TEST_F(WaterMeterTest, FailureIsRaisedOnceWhenTheCapacityIsPassed) {
    Build(2);
    StartControl();
    // The limit is exclusive. The whole umbrella holds the water at exactly full for a second, and
    // a single exposed frame then passes it.
    meter->curWater = meter->collectWaterAbility;
    Run(1);
    EXPECT_EQ(gameOvers, 0) << "exactly full is not yet over";
    Expose(true);
    Step();
    EXPECT_EQ(gameOvers, 1);
    Run(1);
    EXPECT_EQ(gameOvers, 1) << "the run is already failed";
}

TEST_F(WaterMeterTest, LevelTwoRainFailsJustAfterFourSeconds) {
    Build(2);
    StartControl();
    Expose(true);
    // At 0.25 per second, 3.95 seconds give 0.9875 and 4.05 seconds give 1.0125, either side of
    // the capacity.
    Run(3.95f);
    EXPECT_EQ(gameOvers, 0);
    Run(0.1f);
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(WaterMeterTest, NoFailureWhileTheRunIsAlreadyFailed) {
    Build(1);
    StartControl();
    // Must follow StartControl, which clears this flag.
    game->gameOver = true;
    meter->curWater = 2;
    Run(1);
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(WaterMeterTest, HydrantSprayAddsOnTopOfTheRain) {
    Build(1);
    StartControl();
    Expose(true);
    collision->inSplashing_particle = true;
    Run(0.5f);
    // The spray's 0.8 and the rain's 0.15 add up to 0.95 per second, so half a second gives 0.475.
    EXPECT_NEAR(meter->curWater, 0.5f * (0.8f + 0.15f), 1e-3);
}

TEST_F(WaterMeterTest, WetLookChangesOnlyWhenTheFractionCrossesAThreshold) {
    Build(1);
    StartControl();
    meter->wetSprite = {"Body0", "Body1", "Body2"};
    meter->iceSprite = {"Ice0", "Ice1", "Ice2"};
    struct Case {
        float water;
        int look;
    };
    // A look changes strictly above its threshold: 0.25 is still dry and 0.26 is not, 0.7 is still
    // the middle look and 0.71 is the last. Going down uses the same thresholds. The whole
    // umbrella keeps rain from shifting the values set here.
    for (Case c : std::vector<Case>{{0.25f, 0}, {0.26f, 1}, {0.7f, 1}, {0.71f, 2}, {0.3f, 1}, {0.1f, 0}}) {
        meter->curWater = c.water;
        Step();
        EXPECT_EQ(meter->curWetLevel, c.look) << c.water;
        EXPECT_EQ(player->PlayerAnimator()->GetBool("Anxious"), c.look > 0) << c.water;
    }
    EXPECT_EQ(player->bodySpriteRenderer->sprite, "Body0");
    EXPECT_EQ(player->bodyIceSpriteRenderer->sprite, "Ice0");
}

TEST_F(WaterMeterTest, WetBlurRisesAtOnceAndFadesSlowly) {
    Build(1);
    StartControl();
    meter->curWater = 1;
    Step();
    EXPECT_FLOAT_EQ(volume->weight, 1);
    meter->curWater = 0.25f;
    Step();
    // The blur fades by 0.8 per second, so one frame takes it from 1 to about 0.987 and not
    // straight to the lower level.
    EXPECT_NEAR(volume->weight, 1 - 0.8f / 60, 1e-4);
}

TEST_F(WaterMeterTest, ColdNeverMovesOutsideLevelThree) {
    for (int level : {1, 2}) {
        Build(level);
        StartControl();
        Run(60);
        EXPECT_EQ(meter->curFreezingValue, 0) << level;
        EXPECT_EQ(player->speed, player->normalSpeed) << level;
    }
}

TEST_F(WaterMeterTest, CheckpointDriesAFullMeterInOneSecondAShopInTwo) {
    Build(1);
    StartControl();
    meter->curWater = 0.5f;
    meter->RecoverWater(false);
    // The duration scales with the water left: half a meter takes 0.5 seconds at the checkpoint's
    // pace and 1.0 at the shop's. The second call replaces the first tween.
    EXPECT_FLOAT_EQ(meter->waterTween->Duration(), 0.5f);
    meter->RecoverWater(true);
    EXPECT_FLOAT_EQ(meter->waterTween->Duration(), 1.0f);
    Run(1.05f);
    EXPECT_NEAR(meter->curWater, 0, 1e-4);
}

TEST_F(WaterMeterTest, StoppedDryingKeepsTheWaterWhereItWas) {
    Build(1);
    StartControl();
    meter->curWater = 0.8f;
    meter->RecoverWater(true);
    // Drying 0.8 at the shop's pace takes 1.6 seconds, so the stop falls in the middle of the
    // tween.
    Run(0.5f);
    meter->StopRecoverWater();
    float left = meter->curWater;
    EXPECT_LT(left, 0.8f);
    EXPECT_GT(left, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(meter->curWater, left);
}

TEST_F(WaterMeterTest, DryingOverwritesTheRainWhileItRuns) {
    Build(2);
    StartControl();
    Expose(true);
    meter->curWater = 0.5f;
    meter->RecoverWater(false);
    Run(0.6f);
    // The tween writes the meter itself for 0.5 seconds, discarding rain that falls meanwhile. The
    // last 0.1 second adds 0.1 * 0.25 = 0.025.
    EXPECT_NEAR(meter->curWater, 0.1f * 0.25f, 0.01f) << "only the rain after the drying ended is left";
}

TEST_F(WaterMeterTest, TotalWetStopsJustBelowTheFailureLimit) {
    Build(1);
    StartControl();
    meter->TotalWet(1);
    Run(1.1f);
    EXPECT_NEAR(meter->curWater, 0.95f, 1e-4);
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(WaterMeterTest, CancelledMeterGathersNothing) {
    Build(1);
    StartControl();
    Expose(true);
    meter->Cancel();
    Run(1);
    EXPECT_EQ(meter->curWater, 0);
    EXPECT_FALSE(meter->enabled());
}

TEST_F(WaterMeterTest, SuperArmourIsEarnedAndWhileUsedNothingGathers) {
    Build(1);
    StartControl();
    meter->haveSuperArmor = true;
    // Armour is earned from the running total of gathered water, not from the current level. The
    // need is 2 and must be exceeded, which the next exposed frame does.
    meter->curCollectWater = 2;
    Step();
    EXPECT_EQ(meter->ArmorState(), ArmorState::Accumulate) << "exactly the need is not enough";
    Expose(true);
    Step();
    EXPECT_EQ(meter->ArmorState(), ArmorState::Get);

    meter->armorState = ArmorState::Using;
    meter->OnUseSuperArmor();
    EXPECT_TRUE(player->superArmor->activeSelf());
    float water = meter->curWater;
    Run(2.9f);
    EXPECT_EQ(meter->curWater, water);
    EXPECT_TRUE(meter->InSuperArmor());
    // Twelve frames are 0.2 seconds, so the armour has to end between 2.9 and 3.1 seconds. The
    // bound also keeps the loop from hanging if it does not.
    for (int frame = 0; frame < 12 && meter->InSuperArmor(); ++frame) Step();
    EXPECT_EQ(meter->ArmorState(), ArmorState::Accumulate) << "the armour ran out";
    EXPECT_FALSE(player->superArmor->activeSelf());
    EXPECT_EQ(meter->superArmorTimer, 0);
    // The figure is still exposed, so rain must start to count again without any further call.
    Run(1);
    EXPECT_GT(meter->curWater, water);
}

}  // namespace
