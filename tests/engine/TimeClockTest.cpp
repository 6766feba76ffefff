/*
 * Checks the static frame clock by feeding it frame lengths by hand. Its state is shared by the
 * whole process, so each test resets it first and again at the end.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"

using engine::Time;

namespace {

TEST(TimeClock, TimeScaleZeroStopsScaledTimeButNotRealTime) {
    Time::Reset();
    Time::BeginFrame(0.5f);
    Time::SetTimeScale(0);
    Time::BeginFrame(0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // The scaled total holds just the first frame, 0.5 at scale 1; the unscaled one adds both, 0.5
    // + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.75);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::Reset();
}

TEST(TimeClock, AFixedStepReportsTheStepAndRestoresTheFrameTime) {
    Time::Reset();
    Time::SetFixedDeltaTime(0.02f);
    Time::BeginFrame(0.1f);
    Time::BeginFixedStep();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    Time::EndFixedStep();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::Reset();
}

TEST(TimeClock, NegativeTimeScaleReadsAsZero) {
    Time::Reset();
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Time::Reset();
}

}  // namespace
