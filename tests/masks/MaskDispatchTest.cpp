/*
 * Checks that Collide picks its test from the type the other mask reports, and what happens when
 * that type is unknown. A stub mask can claim any type, while small factory functions build a
 * fresh box, circle or polygon without an owner for the table-driven tests. The last test attaches
 * masks to entities and moves those to show that the masks follow.
 */
#include "entity/AABB.h"
#include "entity/Circle.h"
#include "entity/CollisionMask.h"
#include "entity/Entity.h"
#include "entity/Polygons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A mask reporting an arbitrary type, centred on its offset.
class TypedMask : public CollisionMask
{
public:
    // There is no owner, so the offset alone is the mask's centre.
    TypedMask(int maskType, float x, float y) : CollisionMask(nullptr, nullptr), type(maskType)
    {
        offset = {x, y};
    }
    int GetType() override { return type; }

private:
    int type;
};

std::unique_ptr<CollisionMask> MakeBox()
{
    auto box = std::make_unique<AABB>(10.0f, 10.0f, nullptr, nullptr);
    // Centres the box on the origin so that it spans -5 to 5. With the default offset it would
    // span 0 to 10.
    box->offset = {0, 0};
    return box;
}

std::unique_ptr<CollisionMask> MakeCircle()
{
    auto circle = std::make_unique<Circle>(5.0f, nullptr, nullptr);
    circle->offset = {0, 0};
    return circle;
}

std::unique_ptr<CollisionMask> MakePolygon()
{
    // Left without any points; the point test below expects it to be hit at the origin but not at
    // (1, 0).
    return std::make_unique<Polygons>();
}

TEST(MaskTypes, ReportedTypesAndBaseDefaults)
{
    EXPECT_EQ(MakeBox()->GetType(), 2);
    EXPECT_EQ(MakeCircle()->GetType(), 3);
    EXPECT_EQ(MakePolygon()->GetType(), 4);
    CollisionMask base(nullptr, nullptr);
    EXPECT_EQ(base.GetType(), 0);
    EXPECT_EQ(base.GetWidth(), 0.0f);
    EXPECT_EQ(base.GetHeight(), 0.0f);
    EXPECT_EQ(base.GetRadius(), 0.0f);
    TypedMask point(MASK_TYPE_POINT, 0, 0);
    // The base class reports no hit even for a point lying exactly on its centre.
    EXPECT_FALSE(base.Collide(&point));
    EXPECT_FALSE(base.ContainsPoint(0, 0));
}

TEST(MaskDispatch, PointMaskIsItsCentre)
{
    const struct
    {
        // A factory pointer instead of a mask, so that each use of a row can start from a new
        // object with no earlier result.
        std::unique_ptr<CollisionMask> (*make)();
        float x, y;
        bool hit;
    } cases[] = {
        {MakeBox, 5, 5, true},     {MakeBox, 5.5f, 0, false}, {MakeCircle, 3, 4, true},
        {MakeCircle, 4, 4, false}, {MakePolygon, 0, 0, true}, {MakePolygon, 1, 0, false},
    };
    for (const auto& k : cases)
    {
        auto mask = k.make();
        TypedMask point(MASK_TYPE_POINT, k.x, k.y);
        // (5, 5) is the box's corner and still counts. For the circle, (3, 4) lies exactly on
        // radius 5, while (4, 4) is about 5.66 away.
        EXPECT_EQ(mask->Collide(&point), k.hit) << mask->GetType() << " at " << k.x << ", " << k.y;
        EXPECT_EQ(mask->hit, k.hit);
    }
}

TEST(MaskDispatch, UnknownTypeReportsAndKeepsThePreviousResult)
{
    const struct
    {
        std::unique_ptr<CollisionMask> (*make)();
        const char* message;
    } cases[] = {
        {MakeBox, "SOMETHING VERY WRONG. THIS IS NEVER SUPPOSED TO EVER APPEAR DEFAULT!\n"},
        {MakeCircle, "SOMETHING VERY WRONG. THIS IS NEVER SUPPOSED TO EVER APPEAR DEFAULT!\n"},
        {MakePolygon, "THIS IS NEVER SUPPOSED TO EVER APPEAR, your mask is wrong!\n"},
    };
    for (const auto& k : cases)
    {
        // Trying both old values proves that the returned hit is the stored one and not a
        // constant.
        for (bool previous : {true, false})
        {
            auto mask = k.make();
            mask->hit = previous;
            mask->depth = 4.0f;
            // Type 0 goes with the old hit and type 9 with the old miss, so two unrecognised types
            // are covered.
            TypedMask unknown(previous ? 0 : 9, 0, 0);
            testing::internal::CaptureStdout();
            EXPECT_EQ(mask->Collide(&unknown), previous);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(k.message));
            EXPECT_EQ(mask->hit, previous);
            EXPECT_EQ(mask->depth, 4.0f);
        }
    }
}

TEST(MaskDispatch, KnownTypesPrintNothing)
{
    auto box = MakeBox();
    auto circle = MakeCircle();
    auto polygon = MakePolygon();
    testing::internal::CaptureStdout();
    CollisionMask* masks[] = {box.get(), circle.get(), polygon.get()};
    for (CollisionMask* a : masks)
    {
        // Runs all nine ordered pairs, including each mask against itself.
        for (CollisionMask* b : masks)
        {
            a->Collide(b);
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(MaskOwner, AttachedMaskFollowsTheEntity)
{
    Entity ship;
    Entity reef;
    AABB hull(20, 10, nullptr, nullptr);
    Circle rock(5, nullptr, nullptr);
    hull.offset = {0, 0};
    rock.offset = {0, 0};
    ship.AddMask(&hull);
    reef.AddMask(&rock);
    // Attaching makes the mask point at the entity's own position, so later moves need no further
    // call.
    EXPECT_EQ(hull.ownerPosition, &ship.position);
    reef.position = {100, 0};
    EXPECT_FALSE(hull.Collide(&rock));
    ship.position = {88, 2};
    // The hull now spans 78 to 98 by -3 to 7. Its corner (98, -3) is about 3.6 from the rock's
    // centre (100, 0), inside the radius of 5.
    EXPECT_TRUE(hull.Collide(&rock));
    EXPECT_FLOAT_EQ(hull.CenterX(), 88.0f);
    EXPECT_FLOAT_EQ(hull.CenterY(), 2.0f);
}
} // namespace
