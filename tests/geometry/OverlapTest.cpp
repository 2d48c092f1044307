#include "engine/NEGeometry.h"

#include <gtest/gtest.h>

namespace
{
struct OverlapCase
{
    NEVec2 p;
    int expected;
};

TEST(NETestPointToCircle, BoundaryCounts)
{
    const NEVec2 c = {1, 1};
    const OverlapCase cases[] = {
        {{1, 1}, 1}, {{4, 1}, 1}, {{1, -2}, 1}, {{4.01f, 1}, 0}, {{3, 3}, 1}};
    for (const OverlapCase& k : cases)
    {
        EXPECT_EQ(NETestPointToCircle(&k.p, &c, 3.0f), k.expected) << k.p.x << ", " << k.p.y;
    }
}

TEST(NETestPointToRect, EdgesCount)
{
    const NEVec2 c = {0, 0};
    const OverlapCase cases[] = {{{0, 0}, 1},     {{5, 0}, 1},      {{-5, 2}, 1},
                                 {{5.01f, 0}, 0}, {{0, -2.01f}, 0}, {{6, 3}, 0}};
    for (const OverlapCase& k : cases)
    {
        EXPECT_EQ(NETestPointToRect(&k.p, &c, 10.0f, 4.0f), k.expected) << k.p.x << ", " << k.p.y;
    }
}

TEST(NETestCircleToCircle, TouchingCounts)
{
    const NEVec2 c1 = {0, 0};
    const OverlapCase cases[] = {{{5, 0}, 1}, {{3, 4}, 1}, {{5.01f, 0}, 0}, {{0, 0}, 1}};
    for (const OverlapCase& k : cases)
    {
        EXPECT_EQ(NETestCircleToCircle(&c1, 2.0f, &k.p, 3.0f), k.expected)
            << k.p.x << ", " << k.p.y;
    }
}

TEST(NETestCircleToRect, TouchingDoesNotCount)
{
    // Radius 1 against a 10 x 4 rectangle at the origin.
    const NEVec2 rc = {0, 0};
    const OverlapCase cases[] = {
        {{6, 0}, 0},       // touching the right side from outside
        {{0, 3}, 0},       // touching the top
        {{5.9f, 0}, 1},    // overlapping the side
        {{0, 0}, 1},       // centre inside
        {{5, 2}, 1},       // centre on the corner
        {{5.7f, 2.7f}, 1}, // near the corner, within reach
        {{5.8f, 2.8f}, 0}, // near the corner, out of reach
    };
    for (const OverlapCase& k : cases)
    {
        EXPECT_EQ(NETestCircleToRect(&k.p, 1.0f, &rc, 10.0f, 4.0f), k.expected)
            << k.p.x << ", " << k.p.y;
    }
}

TEST(NETestRectToRect, TouchingCounts)
{
    // Two 10 x 2 rectangles, the first at the origin.
    const NEVec2 c1 = {0, 0};
    const OverlapCase cases[] = {
        {{0, 5}, 0},  // the vertical gap exceeds the half heights
        {{0, 2}, 1},  // edges touching
        {{10, 0}, 1}, // sides touching
        {{10.01f, 0}, 0}, {{9, 1.5f}, 1},
    };
    for (const OverlapCase& k : cases)
    {
        EXPECT_EQ(NETestRectToRect(&c1, 10, 2, &k.p, 10, 2), k.expected) << k.p.x << ", " << k.p.y;
    }
}

TEST(NEStaticPointToStaticLineSegment, SignedByNormalSide)
{
    // The horizontal line y = 2, normal pointing up.
    const NELineSegment s = {{0, 2}, {10, 2}, {0, 1}, 2.0f};
    const OverlapCase cases[] = {{{5, 5}, 3}, {{-20, -1}, -3}, {{3, 2}, 0}};
    for (const OverlapCase& k : cases)
    {
        EXPECT_FLOAT_EQ(NEStaticPointToStaticLineSegment(&k.p, &s), float(k.expected));
    }
}
} // namespace
