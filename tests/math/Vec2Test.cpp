/*
 * Covers the 2D vector functions: arithmetic, normalising, projection, interpolation, lengths and
 * products, and unit vectors from angles. Functions that produce a vector write it through their
 * first argument and return that pointer, so the checks often dereference the call directly.
 * Several cases reuse an input as the output, which works only if the needed components are read
 * before they are overwritten.
 */
#include "engine/NEVec2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The absolute tolerance suits the small values used here. Since -0 and 0 compare as equal, tests
// of the sign bit have to look at it directly.
void ExpectVec(const NEVec2& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
}

TEST(NEVec2Arithmetic, ResultsAndReturnedPointer)
{
    const NEVec2 a = {3.0f, -4.0f};
    const NEVec2 b = {1.0f, 2.0f};
    NEVec2 r;
    EXPECT_EQ(NEVec2Add(&r, &a, &b), &r);
    ExpectVec(r, 4.0f, -2.0f);
    ExpectVec(*NEVec2Sub(&r, &a, &b), 2.0f, -6.0f);
    ExpectVec(*NEVec2Scale(&r, &a, 2.0f), 6.0f, -8.0f);
    // The factor applies to a, not to b: 2 * 3 + 1 = 7 and 2 * -4 + 2 = -6.
    ExpectVec(*NEVec2ScaleAdd(&r, &a, &b, 2.0f), 7.0f, -6.0f);
    // Likewise 2 * 3 - 1 = 5 and 2 * -4 - 2 = -10.
    ExpectVec(*NEVec2ScaleSub(&r, &a, &b, 2.0f), 5.0f, -10.0f);
    ExpectVec(*NEVec2Set(&r, 7.0f, 8.0f), 7.0f, 8.0f);
    ExpectVec(*NEVec2Zero(&r), 0.0f, 0.0f);
    EXPECT_EQ(NEVec2Test(2, 3), 5);
}

TEST(NEVec2Arithmetic, InPlaceOutput)
{
    NEVec2 a = {3.0f, -4.0f};
    const NEVec2 b = {1.0f, 2.0f};
    NEVec2ScaleAdd(&a, &a, &b, 2.0f);
    ExpectVec(a, 7.0f, -6.0f);
    NEVec2 c = {1.0f, 2.0f};
    // Gives (7 - 1, -6 - 2) = (6, -8), whose length of 10 makes the normalised result easy to
    // check.
    NEVec2ScaleSub(&c, &a, &c, 1.0f); // the output is the subtracted operand
    ExpectVec(c, 6.0f, -8.0f);
    NEVec2Normalize(&c, &c);
    ExpectVec(c, 0.6f, -0.8f);
}

TEST(NEVec2Neg, FlipsSignBits)
{
    // Zeros reveal the method: subtracting 0 from 0 would give +0, whereas flipping the sign gives
    // -0.
    const NEVec2 zero = {0.0f, -0.0f};
    NEVec2 r;
    NEVec2Neg(&r, &zero);
    EXPECT_TRUE(std::signbit(r.x));
    EXPECT_FALSE(std::signbit(r.y));
    const NEVec2 a = {2.5f, -1.0f};
    ExpectVec(*NEVec2Neg(&r, &a), -2.5f, 1.0f);
}

TEST(NEVec2Normalize, UnitLengthAndZeroVector)
{
    const NEVec2 a = {3.0f, 4.0f};
    NEVec2 r;
    ExpectVec(*NEVec2Normalize(&r, &a), 0.6f, 0.8f);
    EXPECT_NEAR(NEVec2Length(&r), 1.0f, 1e-6f);
    // A zero vector has no direction: the plain normaliser yields non-numbers.
    const NEVec2 zero = {0.0f, 0.0f};
    // The length is 0, so callers have to rule out zero vectors themselves.
    NEVec2Normalize(&r, &zero);
    EXPECT_TRUE(std::isnan(r.x));
}

TEST(NEVec2Project, OntoAndPerpendicular)
{
    const NEVec2 a = {3.0f, 4.0f};
    const NEVec2 axis = {10.0f, 0.0f}; // not unit: only its direction counts
    NEVec2 r;
    ExpectVec(*NEVec2Project(&r, &a, &axis), 3.0f, 0.0f);
    ExpectVec(*NEVec2ProjectPerp(&r, &a, &axis), 0.0f, 4.0f);
    const NEVec2 diagonal = {1.0f, 1.0f};
    // The dot product 7 over the squared axis length 2 gives a factor of 3.5. The perpendicular
    // part is the rest, (3, 4) - (3.5, 3.5).
    ExpectVec(*NEVec2Project(&r, &a, &diagonal), 3.5f, 3.5f);
    ExpectVec(*NEVec2ProjectPerp(&r, &a, &diagonal), -0.5f, 0.5f);
}

TEST(NEVec2Project, PerpendicularInPlace)
{
    NEVec2 a = {3.0f, 4.0f};
    const NEVec2 axis = {0.0f, 2.0f};
    // The rest is taken from the original a, so the projection must not replace a too early.
    NEVec2ProjectPerp(&a, &a, &axis);
    ExpectVec(a, 3.0f, 0.0f);
    NEVec2 b = {3.0f, 4.0f};
    NEVec2Project(&b, &b, &axis);
    ExpectVec(b, 0.0f, 4.0f);
}

TEST(NEVec2Lerp, UnclampedParameter)
{
    const NEVec2 a = {0.0f, 10.0f};
    const NEVec2 b = {10.0f, 20.0f};
    NEVec2 r;
    // Values of t outside 0..1 extrapolate: t = 2 gives (0 + 2 * 10, 10 + 2 * 10) = (20, 30).
    const struct
    {
        float t, x, y;
    } cases[] = {{0.0f, 0.0f, 10.0f},
                 {0.5f, 5.0f, 15.0f},
                 {1.0f, 10.0f, 20.0f},
                 {2.0f, 20.0f, 30.0f},
                 {-1.0f, -10.0f, 0.0f}};
    for (const auto& c : cases)
    {
        NEVec2Lerp(&r, &a, &b, c.t);
        EXPECT_FLOAT_EQ(r.x, c.x) << "t = " << c.t;
        EXPECT_FLOAT_EQ(r.y, c.y) << "t = " << c.t;
    }
}

TEST(NEVec2Measures, LengthsDistancesProducts)
{
    const NEVec2 a = {3.0f, 4.0f};
    const NEVec2 b = {-1.0f, 1.0f};
    EXPECT_FLOAT_EQ(NEVec2Length(&a), 5.0f);
    EXPECT_FLOAT_EQ(NEVec2SquareLength(&a), 25.0f);
    EXPECT_FLOAT_EQ(NEVec2Distance(&a, &b), 5.0f);
    EXPECT_FLOAT_EQ(NEVec2SquareDistance(&a, &b), 25.0f);
    EXPECT_FLOAT_EQ(NEVec2DotProduct(&a, &b), 1.0f);
    // 3 * 1 - 4 * (-1) = 7; swapping the operands would flip the sign.
    EXPECT_FLOAT_EQ(NEVec2CrossProductMag(&a, &b), 7.0f);
    // Counter-clockwise from x to y is positive.
    const NEVec2 x = {1.0f, 0.0f};
    const NEVec2 y = {0.0f, 1.0f};
    EXPECT_FLOAT_EQ(NEVec2CrossProductMag(&x, &y), 1.0f);
    EXPECT_FLOAT_EQ(NEVec2CrossProductMag(&y, &x), -1.0f);
}

TEST(NEVec2FromAngle, UnitCircle)
{
    NEVec2 r;
    ExpectVec(*NEVec2FromAngle(&r, 0.0f), 1.0f, 0.0f);
    NEVec2FromAngle(&r, 1.5707964f);
    // The float nearest to pi / 2 is not exact, so the cosine is tiny but not 0.
    EXPECT_NEAR(r.x, 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(r.y, 1.0f);
    NEVec2FromAngle(&r, 3.1415927f);
    EXPECT_FLOAT_EQ(r.x, -1.0f);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f);
}
} // namespace
