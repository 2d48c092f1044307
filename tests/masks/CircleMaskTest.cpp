/*
 * Checks circle masks against points, boxes and other circles, looking at the hit as well as the
 * depth and normal it leaves behind. A small template ties a mask to a position and velocity
 * stored beside it, so tests can move or speed up the owner directly. Collide writes its result
 * into the mask it is called on, which is why box and circle pairs are tried from both sides.
 * Later tests cover degenerate input, such as shared centres or absent velocities, and the
 * clearing of old results by a miss.
 */
#include "entity/AABB.h"
#include "entity/Circle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A mask centred on its owner, as the level loaders place it.
template <typename Mask> struct Centred
{
    NEVec2 position;
    NEVec2 velocity = {0.0f, 0.0f};
    // Built with the addresses of the two members above, so the whole object has to stay in place
    // while the mask is in use.
    Mask mask;

    // The parameter pack lets one constructor serve both shapes: width and height for a box, a
    // single radius for a circle.
    template <typename... Size>
    Centred(float x, float y, Size... size) : position{x, y}, mask(size..., &position, &velocity)
    {
        // Replaces the default offset, which would put the owner at the top-left corner of the
        // bounding square.
        mask.offset = {0.0f, 0.0f};
    }
};

using CentredBox = Centred<AABB>;
using CentredCircle = Centred<Circle>;

TEST(CircleConstruction, BoundingSquareAnchoredByDefault)
{
    NEVec2 owner = {10, 20};
    Circle circle(5, &owner, nullptr);
    EXPECT_FLOAT_EQ(circle.CenterX(), 15.0f);
    EXPECT_FLOAT_EQ(circle.CenterY(), 25.0f);
    EXPECT_FLOAT_EQ(circle.GetRadius(), 5.0f);
    EXPECT_FLOAT_EQ(circle.GetWidth(), 0.0f);
    EXPECT_FLOAT_EQ(circle.GetHeight(), 0.0f);
}

TEST(CircleContainsPoint, BoundaryIncluded)
{
    CentredCircle c(0, 0, 5.0f);
    const struct
    {
        float x, y;
        bool inside;
    } cases[] = {{0, 0, true}, {5, 0, true}, {3, -4, true}, {3.6f, 3.6f, false}, {0, 5.01f, false}};
    for (const auto& k : cases)
    {
        // The limit is the squared radius, 25: (3, -4) gives exactly 25 and counts as inside,
        // while (3.6, 3.6) gives 25.92 and is out.
        EXPECT_EQ(c.mask.ContainsPoint(k.x, k.y), k.inside) << k.x << ", " << k.y;
        EXPECT_EQ(c.mask.hit, k.inside);
    }
}

TEST(BoxCircle, CornerAndBoundingSquareRules)
{
    // A 10 x 10 box centred on the origin: corners at (+-5, +-5); max(W, H) / 2 = 5.
    const struct
    {
        float x, y, r;
        bool hit;
    } cases[] = {
        {7, 7, 3, true},        // far from the centre, but a corner lies in the circle
        {7.2f, 7.2f, 3, false}, // square overlaps the box, centres too far, no corner inside
        {7, 0, 2, true},        // touching the right side: centres exactly 5 + r apart
        {7.1f, 0, 2, false},    // bounding square clear of the box
        {0, -6, 2, true},       // overlapping the top
        {0, 0, 1, true},        // inside the box
    };
    for (const auto& k : cases)
    {
        CentredBox box(0, 0, 10.0f, 10.0f);
        CentredCircle circle(k.x, k.y, k.r);
        // Both orders must agree. For (7, 7) the corner (5, 5) is about 2.83 away, within radius
        // 3; for (7.2, 7.2) it is about 3.11 away and the centres are 10.2 apart, more than 5 + 3.
        EXPECT_EQ(box.mask.Collide(&circle.mask), k.hit) << k.x << ", " << k.y;
        EXPECT_EQ(circle.mask.Collide(&box.mask), k.hit) << k.x << ", " << k.y;
    }
}

TEST(BoxCircle, PushLeadsAwayFromTheOther)
{
    CentredBox box(0, 0, 10.0f, 10.0f);
    CentredCircle circle(6, 8, 6.0f);
    ASSERT_TRUE(box.mask.Collide(&circle.mask));
    // The depth is the negated centre distance, sqrt(36 + 64) = 10. Multiplied by the normal (0.6,
    // 0.8) it gives (-6, -8), which moves the box away from the circle.
    EXPECT_FLOAT_EQ(box.mask.depth, -10.0f);
    EXPECT_FLOAT_EQ(box.mask.normal.x, 0.6f);
    EXPECT_FLOAT_EQ(box.mask.normal.y, 0.8f);

    ASSERT_TRUE(circle.mask.Collide(&box.mask));
    EXPECT_FLOAT_EQ(circle.mask.depth, -10.0f);
    EXPECT_FLOAT_EQ(circle.mask.normal.x, -0.6f);
    EXPECT_FLOAT_EQ(circle.mask.normal.y, -0.8f);
    // normal x depth points from the box toward the circle: away from the box.
    EXPECT_GT(circle.mask.normal.y * circle.mask.depth, 0.0f);
}

TEST(BoxCircle, CoincidingCentresGiveAFiniteNormal)
{
    CentredBox box(4, 4, 10.0f, 10.0f);
    CentredCircle circle(4, 4, 2.0f);
    ASSERT_TRUE(box.mask.Collide(&circle.mask));
    // The centre distance is 0 here, so dividing by it to get a unit normal would give NaN; zeros
    // are required instead.
    EXPECT_EQ(box.mask.normal.x, 0.0f);
    EXPECT_EQ(box.mask.normal.y, 0.0f);
    EXPECT_EQ(box.mask.depth, 0.0f);
}

TEST(BoxCircle, MissClearsDepthAndNormal)
{
    CentredBox box(0, 0, 10.0f, 10.0f);
    CentredCircle near(6, 0, 2.0f);
    CentredCircle far(30, 0, 2.0f);
    // A hit comes first so that there are old values for the miss to clear.
    ASSERT_TRUE(box.mask.Collide(&near.mask));
    EXPECT_FALSE(box.mask.Collide(&far.mask));
    EXPECT_EQ(box.mask.depth, 0.0f);
    EXPECT_EQ(box.mask.normal.x, 0.0f);
    EXPECT_EQ(box.mask.normal.y, 0.0f);
}

TEST(CircleCircle, DepthByDistance)
{
    const struct
    {
        float x, y;
        bool hit;
        float depth;
    } cases[] = {
        {6, 8, true, 2.0f},  // 10 apart, radii 5 + 7
        {12, 0, true, 0.0f}, // exactly touching
        {12.1f, 0, false, 0.0f},
        {0, 0, true, 5.0f}, // same centre: the own radius
    };
    for (const auto& k : cases)
    {
        CentredCircle a(0, 0, 5.0f);
        CentredCircle b(k.x, k.y, 7.0f);
        EXPECT_EQ(a.mask.Collide(&b.mask), k.hit) << k.x << ", " << k.y;
        // Depth is the sum of the radii minus the distance, 12 - 10 = 2 in the first row. With a
        // shared centre it is the mask's own radius, 5, and not 12.
        EXPECT_NEAR(a.mask.depth, k.depth, 1e-5f) << k.x << ", " << k.y;
    }
}

TEST(CircleCircle, NormalOpposesTheRelativeMotion)
{
    CentredCircle mover(0, 0, 5.0f);
    CentredCircle target(8, 0, 5.0f);
    mover.velocity = {30, 40};
    target.velocity = {0, 0};
    ASSERT_TRUE(mover.mask.Collide(&target.mask));
    // The relative velocity (30, 40) has length 50, giving -(0.6, 0.8). The direction between the
    // centres, along x, plays no part.
    EXPECT_FLOAT_EQ(mover.mask.normal.x, -0.6f);
    EXPECT_FLOAT_EQ(mover.mask.normal.y, -0.8f);
}

TEST(CircleCircle, AtRestWithoutEarlierTestLeavesZeroNormal)
{
    CentredCircle a(0, 0, 5.0f);
    CentredCircle b(3, 0, 5.0f);
    ASSERT_TRUE(a.mask.Collide(&b.mask));
    // Two zero velocities give no direction of motion, so the normal must stay zero rather than
    // become NaN.
    EXPECT_EQ(a.mask.normal.x, 0.0f);
    EXPECT_EQ(a.mask.normal.y, 0.0f);
    EXPECT_TRUE(std::isfinite(a.mask.depth));
}

TEST(CircleCircle, WithoutVelocitiesTheLastNormalIsKeptAndNormalised)
{
    NEVec2 ownerA = {0, 0};
    NEVec2 ownerB = {3, 0};
    Circle a(5.0f, &ownerA, nullptr);
    Circle b(5.0f, &ownerB, nullptr);
    // Stands in for a normal left by an earlier test. Its length is 5, so normalising gives (0.6,
    // 0.8).
    a.normal = {3, 4};
    ASSERT_TRUE(a.Collide(&b));
    EXPECT_FLOAT_EQ(a.normal.x, 0.6f);
    EXPECT_FLOAT_EQ(a.normal.y, 0.8f);
    // A miss clears it.
    ownerB = {100, 0};
    // The mask reads its owner's position through the pointer, so moving ownerB is enough to
    // separate the circles: 100 is more than 5 + 5.
    EXPECT_FALSE(a.Collide(&b));
    EXPECT_EQ(a.normal.x, 0.0f);
    EXPECT_EQ(a.normal.y, 0.0f);
    EXPECT_EQ(a.depth, 0.0f);
}
} // namespace
