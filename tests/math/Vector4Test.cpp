/*
 * Tests the four-component vector and point types and how they combine. Both carry a w component,
 * normally 0 for a vector and 1 for a point, and the arithmetic treats it like the others, so
 * subtracting two points yields a vector and adding a vector to a point yields a point. The dot
 * and cross products leave w out, while length and normalising include it. Equality allows a small
 * difference on each component.
 */
#include "engine/Vector4.h"
#include "engine/Point4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void ExpectComponents(const Vector4& v, float x, float y, float z, float w)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// Copies the point into a vector so that both types share one set of checks.
void ExpectComponents(const Point4& p, float x, float y, float z, float w)
{
    ExpectComponents(Vector4(p.x, p.y, p.z, p.w), x, y, z, w);
}

TEST(Vector4, DotIgnoresWLengthIncludesIt)
{
    const Vector4 a(1, 2, 3, 4);
    // 1 + 2 + 3 = 6 without the 4 from w, while the squared length 1 + 4 + 9 + 16 = 30 includes
    // it.
    EXPECT_FLOAT_EQ(a.Dot(Vector4(1, 1, 1, 1)), 6.0f);
    EXPECT_FLOAT_EQ(a.LengthSq(), 30.0f);
    EXPECT_FLOAT_EQ(a.Length(), std::sqrt(30.0f));
}

TEST(Vector4, ArithmeticOnAllFourComponents)
{
    const Vector4 a(1, 2, 3, 4);
    const Vector4 b(4, 3, 2, 1);
    ExpectComponents(Vector4(), 0, 0, 0, 0);
    ExpectComponents(a + b, 5, 5, 5, 5);
    ExpectComponents(a - b, -3, -1, 1, 3);
    ExpectComponents(a * 2.0f, 2, 4, 6, 8);
    ExpectComponents(a / 4.0f, 0.25f, 0.5f, 0.75f, 1.0f);
    ExpectComponents(-a, -1, -2, -3, -4);
    // Negating 0 must give -0, which an ordinary comparison could not tell from 0.
    EXPECT_TRUE(std::signbit((-Vector4()).w));
    // Each component runs through the same chain: the sum is 5, then 5 - 1 = 4, 4 * 2 = 8 and 8 /
    // 8 = 1.
    Vector4 c = a;
    c += b;
    c -= Vector4(1, 1, 1, 1);
    c *= 2.0f;
    c /= 8.0f;
    ExpectComponents(c, 1, 1, 1, 1);
    c.Zero();
    ExpectComponents(c, 0, 0, 0, 0);
}

TEST(Vector4, CrossProductDropsW)
{
    ExpectComponents(Vector4(1, 0, 0, 7).Cross(Vector4(0, 1, 0, 7)), 0, 0, 1, 0);
    ExpectComponents(Vector4(0, 1, 0, 0).Cross(Vector4(0, 0, 1, 0)), 1, 0, 0, 0);
    // x = 3 * 7 - 4 * 6 = -3, y = 4 * 5 - 2 * 7 = 6, z = 2 * 6 - 3 * 5 = -3.
    ExpectComponents(Vector4(2, 3, 4, 0).Cross(Vector4(5, 6, 7, 0)), -3, 6, -3, 0);
}

TEST(Vector4, NormalizeUsesFourComponents)
{
    // The length is 5 only when w counts: sqrt(9 + 16).
    Vector4 v(0, 3, 0, 4);
    v.Normalize();
    ExpectComponents(v, 0, 0.6f, 0, 0.8f);
    Vector4 zero;
    // A zero vector stays zero instead of turning into NaN.
    zero.Normalize();
    ExpectComponents(zero, 0, 0, 0, 0);
    Vector4 tiny(0, 5e-6f, 0, 0); // below the tolerance: left as it is
    tiny.Normalize();
    ExpectComponents(tiny, 0, 5e-6f, 0, 0);
}

TEST(Vector4, EqualityTolerance)
{
    const struct
    {
        float delta;
        bool equal;
    } cases[] = {{0.0f, true}, {9e-6f, true}, {1e-5f, false}, {-9e-6f, true}, {-2e-5f, false}};
    // At 0 a difference of 1e-5 is exact, so the strict comparison shows.
    const float bases[] = {0.0f, 0.5f};
    // Pointers to members let the loop shift one component at a time, so a comparison that skipped
    // one would be caught.
    float Vector4::*const components[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    for (float base : bases)
    {
        for (const auto& c : cases)
        {
            for (int component = 0; component < 4; ++component)
            {
                Vector4 a(base, base, base, base);
                Vector4 b = a;
                b.*components[component] += c.delta;
                EXPECT_EQ(a == b, c.equal)
                    << "delta " << c.delta << " on component " << component << " from " << base;
                EXPECT_EQ(a != b, !c.equal)
                    << "delta " << c.delta << " on component " << component << " from " << base;
            }
        }
    }
}

TEST(Vector4, PrintFormat)
{
    testing::internal::CaptureStdout();
    Vector4(1, -2.5f, 0.125f, 10).Print();
    // The constructor with three arguments sets w to 1, as the printed line shows.
    Point4(1, 2, 3).Print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "1.000, -2.500, 0.125, 10.000\n1.000, 2.000, 3.000, 1.000\n");
}

TEST(Point4, DefaultsToOrigin)
{
    ExpectComponents(Point4(), 0, 0, 0, 1);
    Point4 p(4, 5, 6, 1);
    // Zero on a point restores the origin with w = 1, unlike on a vector, where w becomes 0 too.
    p.Zero();
    ExpectComponents(p, 0, 0, 0, 1);
    // Negation includes w, so the result has w = -1 and is no longer an ordinary point.
    ExpectComponents(-Point4(1, 2, 3, 1), -1, -2, -3, -1);
}

TEST(Point4, MixedArithmetic)
{
    const Point4 origin(0, 0, 0, 1);
    const Point4 ones(1, 1, 1, 1);
    // Two ordinary points differ by a vector with w = 0.
    ExpectComponents(origin - ones, -1, -1, -1, 0);
    // The vector's w of 0 leaves the point's w at 1.
    ExpectComponents(ones + Vector4(1, 2, 3, 0), 2, 3, 4, 1);
    ExpectComponents(ones - Vector4(1, 2, 3, 0), 0, -1, -2, 1);
    Point4 p = ones;
    p += Vector4(2, 2, 2, 0);
    p -= Vector4(1, 0, 0, 0);
    ExpectComponents(p, 2, 3, 3, 1);
    EXPECT_TRUE(p == Point4(2, 3, 3 + 9e-6f, 1));
    // The tolerance covers w as well.
    EXPECT_TRUE(p != Point4(2, 3, 3, 1 + 1e-5f));
}
} // namespace
