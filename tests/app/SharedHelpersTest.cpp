/*
 * Checks the shared number helpers: the random generator, stepping toward a target and normalising
 * a vector. The generator keeps its state in the global randomSeed, so each of its tests sets the
 * seed before drawing.
 */
#include "core/GameApp.h"
#include "core/GameMath.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kModulus = 2147483647.0;

// The expected values fit a step of seed * 33797 + 1, with the seed's magnitude divided by
// kModulus as the result: 0 gives 1, and 1 gives 33798.
TEST(RandomUnit, FromSeedZeroFollowsTheGeneratorSteps)
{
    randomSeed = 0;
    EXPECT_DOUBLE_EQ(RandomUnit(), 1.0 / kModulus);
    EXPECT_EQ(randomSeed, 1);
    EXPECT_DOUBLE_EQ(RandomUnit(), 33798.0 / kModulus);
}

TEST(RandomUnit, NegativeSeedsStillGiveValuesInTheUnitInterval)
{
    randomSeed = -5;
    EXPECT_DOUBLE_EQ(RandomUnit(), 168984.0 / kModulus);
    EXPECT_EQ(randomSeed, -168984);

    // The product wraps in 32 bits and the seed wanders through both signs.
    bool sawNegative = false;
    randomSeed = 123456789;
    for (int i = 0; i < 100000; ++i)
    {
        const double value = RandomUnit();
        ASSERT_GE(value, 0.0);
        // The upper bound is inclusive, because a seed of magnitude 2147483647 divides to exactly
        // 1.
        ASSERT_LE(value, 1.0);
        sawNegative = sawNegative || randomSeed < 0;
    }
    EXPECT_TRUE(sawNegative);
}

TEST(Approach, StepsTowardTheTargetAndLandsOnIt)
{
    struct Case
    {
        double current, target, step, expected;
    };
    // From 9 a step of 3 would reach 12, so the result stops at the target 10; a step of 0 stays
    // put.
    const Case cases[] = {
        {0, 10, 3, 3},   {10, 0, 3, 7},    {9, 10, 3, 10}, {11, 10, 3, 10},
        {10, 10, 3, 10}, {-5, -20, 4, -9}, {0, 10, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(Approach(c.current, c.target, c.step), c.expected)
            << c.current << " -> " << c.target << " by " << c.step;
    }
}

TEST(NormalizeOrZero, UnitLengthOrZeroForTheZeroVector)
{
    struct Case
    {
        float x, y, expectedX, expectedY;
    };
    // 1e-20 squared is 1e-40, below the smallest normal float, so a length computed in float would
    // be too imprecise to give 1.
    const Case cases[] = {
        {0, 0, 0, 0}, {3, 4, 0.6f, 0.8f}, {-3, 4, -0.6f, 0.8f}, {0, -2, 0, -1}, {1e-20f, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        const NEVec2 result = NormalizeOrZero(c.x, c.y);
        EXPECT_FLOAT_EQ(result.x, c.expectedX) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(result.y, c.expectedY) << c.x << ", " << c.y;
    }
}
} // namespace
