/*
 * Checks the distance functions of the geometry header against hand-worked cases. Most tests walk
 * a table of points, pass each one with a fixed shape, and print the point when a result differs.
 * Distances to closed shapes are signed: positive outside, zero on the boundary and negative
 * inside, while distance to a segment has no sign. The rectangle pair function differs, as it
 * measures only penetration and can also return a push direction.
 */
#include "engine/NEGeometry.h"

#include <gtest/gtest.h>

namespace
{
struct PointCase
{
    NEVec2 p;
    float expected;
};

// The result is the distance to the centre minus the radius: (5, 7) lies 5 from (2, 3), so radius
// 2 leaves 3, and the centre itself gives -2.
TEST(NECalcDistPointToCircle, SignedByInsideOutside)
{
    const NEVec2 c = {2, 3};
    const PointCase cases[] = {{{5, 7}, 3.0f}, {{2, 3}, -2.0f}, {{4, 3}, 0.0f}, {{2, 4}, -1.0f}};
    for (const PointCase& k : cases)
    {
        EXPECT_FLOAT_EQ(NECalcDistPointToCircle(&k.p, &c, 2.0f), k.expected)
            << k.p.x << ", " << k.p.y;
    }
}

TEST(NECalcDistPointToRect, OutsideNearestPointInsideDepth)
{
    // A 10 x 4 rectangle centred on the origin: x in [-5, 5], y in [-2, 2].
    const NEVec2 c = {0, 0};
    const PointCase cases[] = {
        {{0, 0}, -2.0f},                    // centre: the nearer sides are the long ones
        {{4, 0}, -1.0f},                    // near the right side
        {{0, 1.5f}, -0.5f}, {{5, 0}, 0.0f}, // on an edge
        {{8, 0}, 3.0f},                     // beside a side
        {{0, -7}, 5.0f},    {{8, 6}, 5.0f}, // off a corner: 3-4-5 to (5, 2)
        {{-8, -6}, 5.0f},
    };
    for (const PointCase& k : cases)
    {
        EXPECT_FLOAT_EQ(NECalcDistPointToRect(&k.p, &c, 10.0f, 4.0f), k.expected)
            << k.p.x << ", " << k.p.y;
    }
}

// Beyond an end the nearest point is that end, so (13, 4) measures 3 across and 4 up from b,
// giving 5. Points on either side of the segment give positive values.
TEST(NECalcDistPointToLineSeg, EndsAndMiddle)
{
    const NEVec2 a = {0, 0};
    const NEVec2 b = {10, 0};
    const PointCase cases[] = {
        {{5, 3}, 3.0f},  {{5, -4}, 4.0f}, {{-3, 4}, 5.0f}, // before a
        {{13, 4}, 5.0f},                                   // past b
        {{7, 0}, 0.0f},  {{0, 0}, 0.0f},  {{10, 2}, 2.0f},
    };
    for (const PointCase& k : cases)
    {
        EXPECT_FLOAT_EQ(NECalcDistPointToLineSeg(&k.p, &a, &b), k.expected)
            << k.p.x << ", " << k.p.y;
    }
}

// With both ends equal the segment has no length to project onto, so the result must be the plain
// distance: (3, 4) from a gives 5.
TEST(NECalcDistPointToLineSeg, DegenerateSegmentIsAPoint)
{
    const NEVec2 a = {1, 1};
    const NEVec2 p = {4, 5};
    EXPECT_FLOAT_EQ(NECalcDistPointToLineSeg(&p, &a, &a), 5.0f);
}

TEST(NECalcDistPointToConvexPoly, SignedDistanceEitherWinding)
{
    const NEVec2 square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const NEVec2 clockwise[] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    const PointCase cases[] = {
        {{2, 2}, -2.0f}, {{1, 2}, -1.0f}, {{7, 2}, 3.0f}, {{7, 8}, 5.0f}, {{4, 2}, 0.0f},
    };
    for (const PointCase& k : cases)
    {
        EXPECT_FLOAT_EQ(NECalcDistPointToConvexPoly(&k.p, square, 4), k.expected)
            << k.p.x << ", " << k.p.y;
        EXPECT_FLOAT_EQ(NECalcDistPointToConvexPoly(&k.p, clockwise, 4), k.expected)
            << k.p.x << ", " << k.p.y;
    }
}

TEST(NECalcDistPointToConvexPoly, FewerThanThreeVertices)
{
    const NEVec2 p = {3, 4};
    const NEVec2 points[] = {{0, 0}, {6, 0}};
    // One vertex is measured as a point and two as a segment, so (3, 4) is 5 from the origin but 4
    // from the line below it.
    EXPECT_FLOAT_EQ(NECalcDistPointToConvexPoly(&p, points, 1), 5.0f);
    EXPECT_FLOAT_EQ(NECalcDistPointToConvexPoly(&p, points, 2), 4.0f);
    EXPECT_FLOAT_EQ(NECalcDistPointToConvexPoly(&p, points, 0), -1.0f);
}

TEST(NECalcDistCircle, ToCircleAndToRect)
{
    const NEVec2 c1 = {0, 0};
    const NEVec2 c2 = {6, 8};
    // The centres are 10 apart, so radii 2 and 3 leave a gap of 5, and two radii of 6 overlap by
    // 2.
    EXPECT_FLOAT_EQ(NECalcDistCircleToCircle(&c1, 2.0f, &c2, 3.0f), 5.0f);
    EXPECT_FLOAT_EQ(NECalcDistCircleToCircle(&c1, 6.0f, &c2, 6.0f), -2.0f);
    const NEVec2 rc = {0, 0};
    const NEVec2 beside = {8, 0};
    EXPECT_FLOAT_EQ(NECalcDistCircleToRect(&beside, 1.0f, &rc, 10.0f, 4.0f), 2.0f);
    // The centre is 2 deep in the rectangle, and the radius adds 1 more.
    EXPECT_FLOAT_EQ(NECalcDistCircleToRect(&rc, 1.0f, &rc, 10.0f, 4.0f), -3.0f);
}

// The smaller axis overlap decides: a second centre at (1, 8) overlaps by 9 across and 2
// vertically, giving -2. The normal points from the second rectangle towards the first.
TEST(NECalcDistRectToRect, PenetrationAndPushNormal)
{
    const NEVec2 origin = {0, 0};
    const struct
    {
        NEVec2 second;
        float expected;
        NEVec2 normal;
    } cases[] = {
        {{1, 8}, -2.0f, {0, -1}}, // smaller overlap vertical, second below in y
        {{1, -8}, -2.0f, {0, 1}},  {{8, 1}, -2.0f, {-1, 0}}, // smaller overlap horizontal
        {{-8, 1}, -2.0f, {1, 0}},  {{5, 5}, -5.0f, {-1, 0}}, // a tie keeps the horizontal normal
        {{0, 0}, -10.0f, {-1, 0}}, // concentric: dx = 0 counts as positive
    };
    for (const auto& k : cases)
    {
        NEVec2 normal = {99, 99};
        EXPECT_FLOAT_EQ(NECalcDistRectToRect(&origin, 10, 10, &k.second, 10, 10, &normal),
                        k.expected)
            << k.second.x << ", " << k.second.y;
        EXPECT_FLOAT_EQ(normal.x, k.normal.x) << k.second.x << ", " << k.second.y;
        EXPECT_FLOAT_EQ(normal.y, k.normal.y) << k.second.x << ", " << k.second.y;
        // The normal is optional; passing null must not change the distance.
        EXPECT_FLOAT_EQ(NECalcDistRectToRect(&origin, 10, 10, &k.second, 10, 10, nullptr),
                        k.expected);
    }
}

// A gap is not measured here: centres 30 apart still give exactly 0, as does touching at 10. The
// 99s show that the normal is left unwritten, so callers must test the result before using it.
TEST(NECalcDistRectToRect, SeparateOrTouchingLeavesNormal)
{
    const NEVec2 origin = {0, 0};
    const NEVec2 seconds[] = {{10, 0}, {0, -10}, {30, 2}, {3, 11}};
    for (const NEVec2& second : seconds)
    {
        NEVec2 normal = {99, 99};
        EXPECT_EQ(NECalcDistRectToRect(&origin, 10, 10, &second, 10, 10, &normal), 0.0f);
        EXPECT_EQ(normal.x, 99.0f);
        EXPECT_EQ(normal.y, 99.0f);
    }
}
} // namespace
