#include "entity/AABB.h"
#include "entity/Circle.h"

#include <gtest/gtest.h>

namespace
{
// A box mask centred on its owner, as the level loaders place it.
struct CentredBox
{
    NEVec2 position;
    AABB mask;

    CentredBox(float x, float y, float width, float height)
        : position{x, y}, mask(width, height, &position, nullptr)
    {
        mask.offset = {0.0f, 0.0f};
    }
};

TEST(AABBConstruction, TopLeftAnchoredByDefault)
{
    NEVec2 owner = {100, 50};
    AABB box(40, 20, &owner, nullptr);
    EXPECT_FLOAT_EQ(box.offset.x, 20.0f);
    EXPECT_FLOAT_EQ(box.offset.y, 10.0f);
    EXPECT_FLOAT_EQ(box.CenterX(), 120.0f);
    EXPECT_FLOAT_EQ(box.CenterY(), 60.0f);
    EXPECT_TRUE(box.ContainsPoint(100, 50)); // the owner position is the top-left corner
    EXPECT_TRUE(box.ContainsPoint(140, 70)); // bottom-right corner
    EXPECT_FALSE(box.ContainsPoint(99.9f, 60));
    EXPECT_FALSE(box.ContainsPoint(120, 70.1f));
}

TEST(AABBContainsPoint, EdgesIncludedAndHitStored)
{
    CentredBox box(0, 0, 10, 4);
    const struct
    {
        float x, y;
        bool inside;
    } cases[] = {{0, 0, true},       {5, 2, true},   {-5, -2, true},    {5.01f, 0, false},
                 {0, -2.01f, false}, {-6, 3, false}, {4.9f, 1.9f, true}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(box.mask.ContainsPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(box.mask.hit, c.inside) << c.x << ", " << c.y;
    }
}

TEST(AABBWithoutOwner, TestedAtItsOffsetAlone)
{
    AABB loose(10, 10, nullptr, nullptr); // spans 0..10 on both axes
    EXPECT_FLOAT_EQ(loose.CenterX(), 5.0f);
    EXPECT_FLOAT_EQ(loose.CenterY(), 5.0f);
    EXPECT_TRUE(loose.ContainsPoint(0, 0));
    EXPECT_FALSE(loose.ContainsPoint(10.5f, 5));
    CentredBox near(14, 5, 10, 10);
    CentredBox far(16, 5, 10, 10);
    EXPECT_TRUE(loose.Collide(&near.mask));
    EXPECT_FALSE(loose.Collide(&far.mask));
}

TEST(AABBCollideBox, OverlapAndTouchingEdges)
{
    CentredBox a(0, 0, 10, 10);
    const struct
    {
        float x, y;
        bool hit;
    } cases[] = {
        {10, 0, true},      // sharing the right edge
        {0, -10, true},     // sharing the top edge
        {10, 10, true},     // sharing one corner
        {10.01f, 0, false}, // a hair apart
        {0, 10.01f, false}, {3, 4, true},
    };
    for (const auto& c : cases)
    {
        CentredBox b(c.x, c.y, 10, 10);
        EXPECT_EQ(a.mask.Collide(&b.mask), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(a.mask.hit, c.hit) << c.x << ", " << c.y;
    }
}

TEST(AABBCollideBox, DepthIsTheCentreDistance)
{
    CentredBox a(0, 0, 10, 10);
    CentredBox b(3, 4, 10, 10);
    ASSERT_TRUE(a.mask.Collide(&b.mask));
    EXPECT_FLOAT_EQ(a.mask.depth, 5.0f);
    CentredBox same(0, 0, 6, 6);
    ASSERT_TRUE(a.mask.Collide(&same.mask));
    EXPECT_FLOAT_EQ(a.mask.depth, 0.0f);
}

TEST(AABBCollideBox, NormalAlongTheAxisOfLeastOverlap)
{
    // A 10 x 10 box against a 100 x 100 box spanning 0..100 on both axes.
    CentredBox big(50, 50, 100, 100);
    const struct
    {
        float x, y;
        float nx, ny;
    } cases[] = {
        {3, 50, 1, 0},   // sticking out 2 past the left edge, its nearest corner outside
        {7, 50, -1, 0},  // inside, 2 from the left edge
        {93, 50, 1, 0},  // inside, 2 from the right edge
        {50, -3, 0, -1}, // overlapping the top edge from above
        {50, 98, 0, -1}, // sticking out 3 past the bottom edge
        {3, 3, 0, 1},    // equal x and y overlaps: the vertical normal wins
    };
    for (const auto& c : cases)
    {
        CentredBox small(c.x, c.y, 10, 10);
        ASSERT_TRUE(small.mask.Collide(&big.mask)) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(small.mask.normal.x, c.nx) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(small.mask.normal.y, c.ny) << c.x << ", " << c.y;
    }
}

TEST(AABBCollideBox, AlignedEdgesLeaveAFiniteZeroComponent)
{
    // Equal heights side by side: the nearest vertical difference is exactly 0.
    CentredBox a(0, 0, 10, 10);
    CentredBox b(8, 0, 10, 10);
    ASSERT_TRUE(a.mask.Collide(&b.mask));
    EXPECT_EQ(a.mask.normal.x, 0.0f);
    EXPECT_EQ(a.mask.normal.y, 0.0f);
}

TEST(AABBCollideBox, MissClearsTheLastHit)
{
    CentredBox a(0, 0, 10, 10);
    CentredBox b(7, 50, 10, 10);
    CentredBox c(2, 0, 10, 10);
    ASSERT_TRUE(a.mask.Collide(&c.mask));
    ASSERT_NE(a.mask.depth, 0.0f);
    EXPECT_FALSE(a.mask.Collide(&b.mask));
    EXPECT_EQ(a.mask.depth, 0.0f);
    EXPECT_EQ(a.mask.normal.x, 0.0f);
    EXPECT_EQ(a.mask.normal.y, 0.0f);
}

TEST(AABBFollowsSize, SizeWrittenDirectly)
{
    CentredBox a(0, 0, 10, 10);
    CentredBox b(12, 0, 10, 10);
    EXPECT_FALSE(a.mask.Collide(&b.mask));
    a.mask.width = 14;
    EXPECT_TRUE(a.mask.Collide(&b.mask));
    EXPECT_FLOAT_EQ(a.mask.GetWidth(), 14.0f);
    EXPECT_FLOAT_EQ(a.mask.GetHeight(), 10.0f);
    EXPECT_FLOAT_EQ(a.mask.GetRadius(), 0.0f);
}
} // namespace
