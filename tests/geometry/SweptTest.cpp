#include "engine/NEGeometry.h"

#include <gtest/gtest.h>

namespace
{
// The segment from (-1, 0) to (1, 0) with its normal pointing up.
const NELineSegment kFloor = {{-1, 0}, {1, 0}, {0, 1}, 0.0f};
const NEVec2 kUntouched = {99, 99};

void ExpectVec(const NEVec2& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
}

struct SweepCase
{
    NEVec2 ps, pe;
    float t;
    NEVec2 pi;
};

TEST(NEAnimatedPointToStaticLineSegment, CrossingsAndMisses)
{
    const SweepCase cases[] = {
        {{0, -1}, {0, 1}, 0.5f, {0, 0}},          // straight through the middle
        {{0.5f, 2}, {0.5f, -2}, 0.5f, {0.5f, 0}}, // from the normal's side
        {{1, 1}, {1, -1}, 0.5f, {1, 0}},          // through an end point
        {{-1, -1}, {-1, 1}, 0.5f, {-1, 0}},       // through the other end point
        {{0, 0}, {0, 2}, 0.0f, {0, 0}},           // starting on the line
        {{0, 1}, {0, 2}, -1.0f, kUntouched},      // both ends above
        {{0, -3}, {0, -1}, -1.0f, kUntouched},    // both ends below
        {{3, -1}, {3, 1}, -1.0f, kUntouched},     // crossing the line beyond the segment
        {{-2, 0}, {2, 0}, -1.0f, kUntouched},     // sliding along the line
    };
    for (const SweepCase& k : cases)
    {
        NEVec2 pi = kUntouched;
        EXPECT_FLOAT_EQ(NEAnimatedPointToStaticLineSegment(&k.ps, &k.pe, &kFloor, &pi), k.t)
            << "from " << k.ps.x << ", " << k.ps.y;
        ExpectVec(pi, k.pi.x, k.pi.y);
    }
}

TEST(NEAnimatedCircleToStaticLineSegment, ContactAtRadius)
{
    const float r = 0.5f;
    const SweepCase cases[] = {
        {{0, 2}, {0, -2}, 0.375f, {0, 0.5f}},          // from above: touches half a unit up
        {{0, -2}, {0, 2}, 0.375f, {0, -0.5f}},         // from below
        {{0, 0.25f}, {0, -4}, -0.0588235f, {0, 0.5f}}, // starting within reach: t before 0
        {{0, 1}, {0, 3}, -1.0f, kUntouched},           // moving away, both ends out of reach
        {{5, 2}, {5, -2}, -1.0f, kUntouched},          // beside the segment
    };
    for (const SweepCase& k : cases)
    {
        NEVec2 pi = kUntouched;
        EXPECT_NEAR(NEAnimatedCircleToStaticLineSegment(&k.ps, &k.pe, r, &kFloor, &pi), k.t, 1e-5f)
            << "from " << k.ps.x << ", " << k.ps.y;
        ExpectVec(pi, k.pi.x, k.pi.y);
    }
}

TEST(NEReflectOnStaticLineSegment, MirrorsTheRemainingMotion)
{
    const NEVec2 ps = {-1, 1};
    const NEVec2 pe = {1, -1};
    NEVec2 pi;
    NEVec2 reflection = kUntouched;
    EXPECT_FLOAT_EQ(NEReflectAnimatedPointOnStaticLineSegment(&ps, &pe, &kFloor, &pi, &reflection),
                    0.5f);
    ExpectVec(pi, 0, 0);
    ExpectVec(reflection, 1, 1);

    const NEVec2 cs = {-1, 2};
    const NEVec2 ce = {1, -2};
    EXPECT_FLOAT_EQ(
        NEReflectAnimatedCircleOnStaticLineSegment(&cs, &ce, 1.0f, &kFloor, &pi, &reflection),
        0.25f);
    ExpectVec(pi, -0.5f, 1);
    ExpectVec(reflection, 1.5f, 3);
}

TEST(NEReflectOnStaticLineSegment, NoReflectionWithoutForwardContact)
{
    const NEVec2 starts[][2] = {{{0, 0}, {0, 2}},  // t = 0
                                {{0, 1}, {0, 2}}}; // no contact
    for (const auto& motion : starts)
    {
        NEVec2 pi;
        NEVec2 reflection = kUntouched;
        EXPECT_LE(NEReflectAnimatedPointOnStaticLineSegment(&motion[0], &motion[1], &kFloor, &pi,
                                                            &reflection),
                  0.0f);
        ExpectVec(reflection, kUntouched.x, kUntouched.y);
    }
}

TEST(NEAnimatedPointToStaticCircle, EntryTimes)
{
    const NEVec2 c = {0, 0};
    const SweepCase cases[] = {
        {{-5, 0}, {5, 0}, 0.4f, {-1, 0}},
        {{0, 5}, {0, 0}, 0.8f, {0, 1}},                // ending at the centre
        {{-5, 0.6f}, {5, 0.6f}, 0.42f, {-0.8f, 0.6f}}, // an off-centre chord
        {{-5, 2}, {5, 2}, -1.0f, kUntouched},          // passes above
        {{0.5f, 0}, {3, 0}, -1.0f, kUntouched},        // inside, moving away from the centre
        {{-5, 0}, {-3, 0}, -1.0f, kUntouched},         // stops short of the circle
    };
    for (const SweepCase& k : cases)
    {
        NEVec2 pi = kUntouched;
        EXPECT_NEAR(NEAnimatedPointToStaticCircle(&k.ps, &k.pe, &c, 1.0f, &pi), k.t, 1e-5f)
            << "from " << k.ps.x << ", " << k.ps.y;
        if (k.t != -1.0f)
        {
            ExpectVec(pi, k.pi.x, k.pi.y);
        }
    }
}

TEST(NEAnimatedPointToStaticCircle, BehindOrInsideGivesNegativeTime)
{
    const NEVec2 c = {0, 0};
    NEVec2 pi;
    // Inside, moving toward the centre: the entry lies behind the start.
    const NEVec2 inside = {-0.5f, 0};
    const NEVec2 onward = {0.5f, 0};
    EXPECT_LT(NEAnimatedPointToStaticCircle(&inside, &onward, &c, 1.0f, &pi), 0.0f);
    // Outside, moving away with the circle behind.
    const NEVec2 outside = {2, 0};
    const NEVec2 away = {4, 0};
    EXPECT_LT(NEAnimatedPointToStaticCircle(&outside, &away, &c, 1.0f, &pi), 0.0f);
}

TEST(NEAnimatedPointToStaticCircle, StandingStillMakesNoContact)
{
    const NEVec2 c = {0, 0};
    const NEVec2 p = {0.5f, 0};
    NEVec2 pi = kUntouched;
    EXPECT_EQ(NEAnimatedPointToStaticCircle(&p, &p, &c, 1.0f, &pi), -1.0f);
    ExpectVec(pi, kUntouched.x, kUntouched.y);
}

TEST(NEReflectAnimatedPointOnStaticCircle, BouncesOffTheSurface)
{
    const NEVec2 c = {0, 0};
    const NEVec2 ps = {-5, 0};
    const NEVec2 pe = {5, 0};
    NEVec2 pi;
    NEVec2 reflection = kUntouched;
    EXPECT_FLOAT_EQ(NEReflectAnimatedPointOnStaticCircle(&ps, &pe, &c, 1.0f, &pi, &reflection),
                    0.4f);
    ExpectVec(pi, -1, 0);
    ExpectVec(reflection, -4, 0);

    // A glancing hit on the 45-degree point comes off at a right angle.
    const float k = 0.70710678f;
    const NEVec2 gs = {-5, k};
    const NEVec2 ge = {5, k};
    NEReflectAnimatedPointOnStaticCircle(&gs, &ge, &c, 1.0f, &pi, &reflection);
    ExpectVec(pi, -k, k);
    EXPECT_NEAR(reflection.x, 0.0f, 1e-4f);
    EXPECT_GT(reflection.y, 0.0f);
}

TEST(NEAnimatedCircleToStaticCircle, UsesSumOfRadii)
{
    const NEVec2 c = {0, 0};
    const NEVec2 ps = {-10, 0};
    const NEVec2 pe = {10, 0};
    NEVec2 pi;
    NEVec2 reflection;
    EXPECT_FLOAT_EQ(NEAnimatedCircleToStaticCircle(&ps, &pe, 1.0f, &c, 1.0f, &pi), 0.4f);
    ExpectVec(pi, -2, 0);
    EXPECT_FLOAT_EQ(
        NEReflectAnimatedCircleOnStaticCircle(&ps, &pe, 1.0f, &c, 1.0f, &pi, &reflection), 0.4f);
    ExpectVec(reflection, -8, 0);
}
} // namespace
