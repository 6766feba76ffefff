/*
 * Compares the easing curves with known values at both ends and at the middle, then checks
 * clamping and the symmetry of in and out forms. One table drives the first two tests, so a curve
 * added to it is covered by both.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct Midpoint {
    Ease ease;
    float atHalf;
};

// InCubic gives 0.5 cubed = 0.125 and OutCubic 1 - 0.125 = 0.875. The back and elastic curves may
// pass 0 or 1 on their way.
const Midpoint kMidpoints[] = {
    {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},     {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},      {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::OutBounce, 0.765625f}, {Ease::OutElastic, 1.015625f},
};

TEST(TweenEasing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Midpoint& m : kMidpoints) {
        EXPECT_NEAR(Easing::Evaluate(m.ease, 0), 0, 1e-6) << static_cast<int>(m.ease);
        EXPECT_NEAR(Easing::Evaluate(m.ease, 1), 1, 1e-6) << static_cast<int>(m.ease);
    }
}

TEST(TweenEasing, MidpointsMatchTheStandardCurves) {
    for (const Midpoint& m : kMidpoints)
        EXPECT_NEAR(Easing::Evaluate(m.ease, 0.5f), m.atHalf, 1e-5) << static_cast<int>(m.ease);
}

TEST(TweenEasing, FractionsOutsideTheRangeAreClamped) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 1.5f), 1);
}

TEST(TweenEasing, InAndOutQuartersMirrorEachOther) {
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutCubic, 0.25f), 1 - Easing::Evaluate(Ease::InOutCubic, 0.75f), 1e-6);
    // InQuad gives 0.3 squared = 0.09, and OutQuad at 0.7 gives 1 - 0.09 = 0.91.
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuad, 0.3f), 1 - Easing::Evaluate(Ease::OutQuad, 0.7f), 1e-6);
}

}  // namespace
