/*
 * Checks how a polygon mask with no points of its own collides. Such a mask acts as a single
 * point, its owner's position with the fraction cut off, and that point is compared with the
 * bounds of a box or the bounding square of a circle. Owners, boxes and circles are built on the
 * stack, so each position must outlive the mask that points to it. Most boxes and circles get a
 * zero offset, which centres them on their owner and makes the bounds easy to work out by hand.
 */
#include "entity/AABB.h"
#include "entity/Circle.h"
#include "entity/Polygons.h"

#include <gtest/gtest.h>

namespace
{
// An empty polygon mask owned by an entity at the given position.
struct OwnedPolygon
{
    NEVec2 position;
    Polygons mask;

    // The mask keeps the address of the sibling member, so a copied OwnedPolygon would still
    // follow the position of the object it was copied from.
    OwnedPolygon(float x, float y) : position{x, y} { mask.ownerPosition = &position; }
};

TEST(PolygonsConstruction, EmptyWithoutOwner)
{
    Polygons polygon;
    EXPECT_EQ(polygon.ownerPosition, nullptr);
    EXPECT_EQ(polygon.ownerVelocity, nullptr);
    EXPECT_TRUE(polygon.points.empty());
    EXPECT_TRUE(polygon.pieces.empty());
    EXPECT_EQ(polygon.GetWidth(), 0.0f);
    EXPECT_EQ(polygon.GetHeight(), 0.0f);
    EXPECT_EQ(polygon.GetRadius(), 0.0f);
    EXPECT_EQ(polygon.GetType(), MASK_TYPE_POLYGONS);
}

TEST(PolygonsContainsPoint, OnlyTheTruncatedCentre)
{
    // Truncation gives (10, 20), so even the owner's exact position (10.7, 20.2) counts as a miss.
    OwnedPolygon polygon(10.7f, 20.2f);
    const struct
    {
        float x, y;
        bool inside;
    } cases[] = {{10, 20, true},  {10.7f, 20.2f, false}, {11, 20, false},
                 {10, 21, false}, {9, 20, false},        {10, 19.9f, false}};
    for (const auto& k : cases)
    {
        EXPECT_EQ(polygon.mask.ContainsPoint(k.x, k.y), k.inside) << k.x << ", " << k.y;
        EXPECT_EQ(polygon.mask.hit, k.inside);
    }
}

TEST(PolygonsContainsPoint, TruncatesTowardZero)
{
    // Truncation gives (-3, 0), where rounding down would give (-4, -1).
    OwnedPolygon polygon(-3.8f, -0.5f);
    EXPECT_TRUE(polygon.mask.ContainsPoint(-3, 0));
    EXPECT_FALSE(polygon.mask.ContainsPoint(-4, -1));
}

TEST(PolygonsCollide, AgainstBoxStrictlyInside)
{
    OwnedPolygon polygon(10.7f, 20.2f); // acts as the point (10, 20)
    // At x = 12 a width of 6 spans 9..15 and holds 10, while a width of 4 spans 10..14 and only
    // touches it.
    const struct
    {
        float x, y, w, h;
        bool hit;
    } cases[] = {
        {10, 20, 2, 2, true},  {12, 20, 6, 2, true},
        {12, 20, 4, 2, false}, // the point on the box's left edge
        {10, 22, 2, 4, false}, // the point on the top edge
        {30, 30, 4, 4, false},
    };
    for (const auto& k : cases)
    {
        NEVec2 owner = {k.x, k.y};
        AABB box(k.w, k.h, &owner, nullptr);
        box.offset = {0, 0};
        EXPECT_EQ(polygon.mask.Collide(&box), k.hit) << k.x << ", " << k.y;
    }
}

TEST(PolygonsCollide, AgainstCircleBoundingSquare)
{
    OwnedPolygon polygon(10.7f, 20.2f);
    // The circle at (13, 23) has the square 9..17 x 19..27. The point (10, 20) is inside it,
    // though about 4.24 from the centre and so beyond the radius of 4.
    const struct
    {
        float x, y, r;
        bool hit;
    } cases[] = {
        {13, 23, 4, true},  // outside the circle itself, inside its square
        {13, 20, 3, false}, // on the square's edge
        {10, 20, 0.5f, true},
    };
    for (const auto& k : cases)
    {
        NEVec2 owner = {k.x, k.y};
        Circle circle(k.r, &owner, nullptr);
        circle.offset = {0, 0};
        EXPECT_EQ(polygon.mask.Collide(&circle), k.hit) << k.x << ", " << k.y;
    }
}

TEST(PolygonsCollide, NotSymmetricWithBoxesAndCircles)
{
    OwnedPolygon polygon(10, 20);
    NEVec2 owner = {10, 20};
    AABB box(8, 8, &owner, nullptr);
    box.offset = {0, 0};
    Circle circle(4, &owner, nullptr);
    circle.offset = {0, 0};
    box.depth = 3.0f;
    box.normal = {1, 0};
    // Set beforehand so that the failed collision below has to clear it.
    box.hit = true;

    EXPECT_TRUE(polygon.mask.Collide(&box));
    EXPECT_TRUE(polygon.mask.Collide(&circle));
    EXPECT_FALSE(box.Collide(&polygon.mask));
    EXPECT_FALSE(box.hit);
    EXPECT_FALSE(circle.Collide(&polygon.mask));
    // A no-hit entry keeps the previous depth and normal.
    EXPECT_EQ(box.depth, 3.0f);
    EXPECT_EQ(box.normal.x, 1.0f);
}

TEST(PolygonsCollide, LeavesDepthAndNormalAlone)
{
    OwnedPolygon polygon(10, 20);
    polygon.mask.depth = 7.0f;
    polygon.mask.normal = {0, 1};
    NEVec2 owner = {10, 20};
    AABB box(8, 8, &owner, nullptr);
    box.offset = {0, 0};
    EXPECT_TRUE(polygon.mask.Collide(&box));
    NEVec2 farOwner = {100, 100};
    AABB farBox(8, 8, &farOwner, nullptr);
    EXPECT_FALSE(polygon.mask.Collide(&farBox));
    EXPECT_EQ(polygon.mask.depth, 7.0f);
    EXPECT_EQ(polygon.mask.normal.y, 1.0f);
}

TEST(PolygonsCollide, PolygonsNeverHitEachOther)
{
    OwnedPolygon a(10, 20);
    OwnedPolygon b(10, 20);
    // Starts as true to show that a miss resets the flag instead of leaving it.
    a.mask.hit = true;
    EXPECT_FALSE(a.mask.Collide(&b.mask));
    EXPECT_FALSE(a.mask.hit);
}
} // namespace
