/*
 * Checks timers by running frames through a test clock and watching what their callbacks change. A
 * step is 0.1 s long unless a test passes another length, and the tests cover when a timer fires,
 * how it repeats, and the ways it ends early: by its handle, by its target, or with its target's
 * destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenTestClock.h"
#include "engine/tween/Timer.h"

using namespace engine;

namespace {

class TimerTest : public ::testing::Test {
protected:
    TweenTestClock clock;
};

TEST_F(TimerTest, AfterFiresOnceOnTheFrameItsTimeIsReached) {
    int fired = 0;
    TimerPtr t = Timer::After(1, [&] { ++fired; });
    clock.Step(9);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(t->remaining(), 0.1f, 1e-4);
    clock.Step(1);
    EXPECT_EQ(fired, 1);
    clock.Step(20);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Timer::ActiveCount(), 0);
}

TEST_F(TimerTest, ACancelledTimerNeverFires) {
    int fired = 0;
    TimerPtr t = Timer::After(0.5f, [&] { ++fired; });
    clock.Step(2);
    t->Cancel();
    clock.Step(10);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, RepeatingTimerFiresItsCountAndCatchesUpOnALongFrame) {
    int fired = 0;
    Timer::Every(
        0.25f, [&] { ++fired; }, false, nullptr, 5);
    // A frame of 0.6 s holds two whole periods of 0.25 s, so both firings come in that one frame.
    // The 10 s frame has time for many more, but the count of 5 leaves just three.
    clock.Step(1, 0.6f);
    EXPECT_EQ(fired, 2);
    clock.Step(1, 10);
    EXPECT_EQ(fired, 5);
}

TEST_F(TimerTest, EndlessTimerRunsUntilItCancelsItself) {
    // Declared before the call because the callback captures it by reference and needs the
    // finished handle when it runs.
    TimerPtr t;
    t = Timer::Every(0.1f, [&] {
        if (t->firedCount() == 3) t->Cancel();
    });
    clock.Step(10);
    EXPECT_EQ(t->firedCount(), 3);
}

TEST_F(TimerTest, AtTimeScaleZeroOnlyUnscaledTimersRunOut) {
    bool scaled = false, unscaled = false;
    Timer::After(0.3f, [&] { scaled = true; });
    Timer::After(
        0.3f, [&] { unscaled = true; }, true);
    Time::SetTimeScale(0);
    clock.Step(5);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    Time::SetTimeScale(1);
    // The five frames at scale zero added nothing to the scaled timer, so it still needs its whole
    // 0.3 s.
    clock.Step(3);
    EXPECT_TRUE(scaled);
}

TEST_F(TimerTest, ATimerOfADestroyedTargetIsDroppedWithoutFiring) {
    auto owner = std::make_unique<Object>();
    bool fired = false;
    TimerPtr t = Timer::After(
        0.5f, [&] { fired = true; }, false, owner.get());
    owner.reset();
    clock.Step(10);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TimerTest, CancelByTargetLeavesOtherTimers) {
    Object a, b;
    int fired = 0;
    Timer::After(
        0.1f, [&] { fired += 1; }, false, &a);
    Timer::After(
        0.1f, [&] { fired += 10; }, false, &b);
    // The callbacks add 1 and 10, so the sum tells which of them ran.
    EXPECT_EQ(Timer::Cancel(&a), 1);
    clock.Step(1);
    EXPECT_EQ(fired, 10);
}

TEST_F(TimerTest, ATimerStartedInACallbackWaitsItsFullTime) {
    int stage = 0;
    Timer::After(0.2f, [&] {
        stage = 1;
        Timer::After(0.2f, [&] { stage = 2; });
    });
    clock.Step(2);
    EXPECT_EQ(stage, 1);
    // The inner timer starts at 0.2 s and is due at 0.4 s; the frame that started it must not
    // count towards its wait.
    clock.Step(1);
    EXPECT_EQ(stage, 1);
    clock.Step(1);
    EXPECT_EQ(stage, 2);
}

}  // namespace
