/*
 * Pins down the scalar helpers at their edges: wrapping, clamping, range tests, minimum and
 * maximum, powers of two, and angle functions. Most tests run a table of inputs through one
 * function and print the input when a case fails. The edge cases matter most, such as values on a
 * bound, NaN, signed zero, reversed bounds and the top bit of an integer, because callers can come
 * to depend on them.
 */
#include "engine/NEMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// One row for the wrap and clamp tables: the value, its two bounds and the result.
struct RangeCase
{
    float x, lo, hi, expected;
};

TEST(NEWrap, ShiftsByOneRangeAtMost)
{
    // The shift is the width of the range: -200 in -180..180 becomes -200 + 360 = 160, and -25 in
    // 0..10 only reaches -15.
    const RangeCase cases[] = {
        {-1.0f, 0.0f, 10.0f, 9.0f},    // below: one shift up
        {11.0f, 0.0f, 10.0f, 1.0f},    // above: one shift down
        {-25.0f, 0.0f, 10.0f, -15.0f}, // more than a range out: one correction only
        {10.0f, 0.0f, 10.0f, 10.0f},   // a bound is kept
        {0.0f, 0.0f, 10.0f, 0.0f},          {5.0f, 0.0f, 10.0f, 5.0f},
        {-200.0f, -180.0f, 180.0f, 160.0f},
    };
    for (const RangeCase& c : cases)
    {
        EXPECT_FLOAT_EQ(NEWrap(c.x, c.lo, c.hi), c.expected) << "x = " << c.x;
    }
}

TEST(NEClamp, TestsLowerBoundFirst)
{
    const RangeCase cases[] = {
        {-3.0f, 0.0f, 10.0f, 0.0f},  {13.0f, 0.0f, 10.0f, 10.0f},
        {4.0f, 0.0f, 10.0f, 4.0f},   {0.0f, 0.0f, 10.0f, 0.0f},
        {10.0f, 0.0f, 10.0f, 10.0f}, {5.0f, 10.0f, 0.0f, 10.0f}, // lo > hi: the lower bound wins
        {-5.0f, 10.0f, 0.0f, 10.0f},
    };
    for (const RangeCase& c : cases)
    {
        EXPECT_FLOAT_EQ(NEClamp(c.x, c.lo, c.hi), c.expected) << "x = " << c.x;
    }
}

TEST(NEClamp, NaNPassesThrough)
{
    // Comparisons with NaN are false, so neither bound replaces it. Clamping therefore does not
    // guarantee a result within the range.
    EXPECT_TRUE(std::isnan(NEClamp(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f)));
}

TEST(NEInRange, InclusiveOnBothEnds)
{
    EXPECT_EQ(NEInRange(0.0f, 0.0f, 1.0f), 1);
    EXPECT_EQ(NEInRange(1.0f, 0.0f, 1.0f), 1);
    EXPECT_EQ(NEInRange(0.5f, 0.0f, 1.0f), 1);
    EXPECT_EQ(NEInRange(-0.001f, 0.0f, 1.0f), 0);
    EXPECT_EQ(NEInRange(1.001f, 0.0f, 1.0f), 0);
    // Unlike the clamp, the range test does reject NaN.
    EXPECT_EQ(NEInRange(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f), 0);
}

TEST(NEMinMax, EqualValuesAndOrder)
{
    EXPECT_FLOAT_EQ(NEMin(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(NEMin(2.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(NEMax(1.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(NEMax(2.0f, 1.0f), 2.0f);
    // Equal values of different sign bits: NEMin returns b, NEMax returns a.
    EXPECT_TRUE(std::signbit(NEMin(0.0f, -0.0f)));
    EXPECT_FALSE(std::signbit(NEMax(0.0f, -0.0f)));
}

TEST(NEPowersOfTwo, NextPowOf2)
{
    // The result is strictly greater than the input, so 8 gives 16. From 0x80000000 up, the next
    // power does not fit in 32 bits and the result is 0.
    const struct
    {
        unsigned x, expected;
    } cases[] = {
        {0u, 1u},
        {1u, 2u},
        {2u, 4u},
        {7u, 8u},
        {8u, 16u},
        {9u, 16u},
        {1000u, 1024u},
        {0x40000000u, 0x80000000u},
        {0x7fffffffu, 0x80000000u},
        {0x80000000u, 0u},
        {0xffffffffu, 0u},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NENextPowOf2(c.x), c.expected) << "x = " << c.x;
    }
}

TEST(NEPowersOfTwo, LogBase2)
{
    // Rounds down, so 9 gives 3 as 8 does. Zero has no logarithm and yields 0, the same answer as
    // for 1.
    const struct
    {
        unsigned x, expected;
    } cases[] = {
        {0u, 0u}, {1u, 0u}, {2u, 1u},     {3u, 1u},
        {8u, 3u}, {9u, 3u}, {1024u, 10u}, {0xffffffffu, 31u},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NELogBase2(c.x), c.expected) << "x = " << c.x;
    }
}

TEST(NEPowersOfTwo, IsPowOf2)
{
    // Zero must be ruled out separately, as it has no bit set at all.
    const struct
    {
        int x, expected;
    } cases[] = {
        {1, 1},
        {2, 1},
        {64, 1},
        {1 << 30, 1},
        {0, 0},
        {6, 0},
        {-2, 0},
        {-1, 0},
        {std::numeric_limits<int>::min(), 1}, // the lowest int has a single bit set
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NEIsPowOf2(c.x), c.expected) << "x = " << c.x;
    }
}

TEST(NEAngles, ConversionConstants)
{
    // Compared exactly, without a tolerance, so that even a change in the last bit of a constant
    // is noticed.
    EXPECT_EQ(NEDegToRad(1.0f), 0.017453292f);
    EXPECT_EQ(NERadToDeg(1.0f), 57.295784f);
    // The engine's degree constant is not the nearest float to 180/pi.
    EXPECT_NE(NERadToDeg(1.0f), static_cast<float>(180.0 / M_PI));
    EXPECT_NEAR(NEDegToRad(180.0f), 3.14159265f, 1e-6f);
}

TEST(NEAngles, TrigonometryKnownValues)
{
    // Angles are in radians: pi / 6, pi / 3 and pi / 4 on these lines.
    EXPECT_FLOAT_EQ(NESin(0.52359878f), 0.5f);
    EXPECT_FLOAT_EQ(NECos(1.04719755f), 0.5f);
    EXPECT_FLOAT_EQ(NETan(0.78539816f), 1.0f);
    EXPECT_FLOAT_EQ(NEASin(1.0f), 1.57079633f);
    EXPECT_FLOAT_EQ(NEACos(-1.0f), 3.14159265f);
    EXPECT_FLOAT_EQ(NEATan(1.0f), 0.78539816f);
}
} // namespace
