/*
 * Checks the shared random generator: how a seed fixes its stream, and which ends its integer and
 * float ranges include. Each test seeds first, so its draws don't depend on the tests run before
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Random.h"

using engine::Random;

namespace {

TEST(TimeRandom, TheSameSeedGivesTheSameStream) {
    auto draw = [](std::uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) out.push_back(Random::Range(-3.f, 3.f) + static_cast<float>(Random::Range(0, 100)));
        return out;
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
    Random::Seed(6);
    EXPECT_EQ(Random::seed(), 6u);
}

TEST(TimeRandom, IntegerRangeExcludesItsUpperEndAndCoversTheRest) {
    Random::Seed(1);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 400; ++i) {
        int v = Random::Range(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        ++seen[v - 2];
    }
    // 400 draws over four values average 100 each, so a floor of 50 leaves wide room for an uneven
    // stream.
    for (int count : seen) EXPECT_GT(count, 50);
    // Equal or reversed bounds give the first argument back.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(3, 1), 3);
    EXPECT_EQ(Random::Range(-2, -1), -2);
}

TEST(TimeRandom, FloatDrawsStayInsideTheirClosedRange) {
    Random::Seed(9);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        float r = Random::Range(1.5f, 2.5f);
        ASSERT_GE(r, 1.5f);
        ASSERT_LE(r, 2.5f);
    }
}

}  // namespace
