/*
 * Turns the collision masks of live entities into blocked or costly cells of a RouteGrid. ShapeOf
 * reads a mask as a box or disc where it lies now, and Grown enlarges it by the traveller's size,
 * so that the planner can treat the traveller as a point. Masks of other kinds are passed over
 * throughout. The grid keeps no link to the entities, so later movement does not show in it.
 */
#include "voyage/Chart.h"

#include "entity/CollisionMask.h"
#include "entity/Entity.h"

#include <algorithm>

namespace
{
// The shape grown by a traveller's box: a box grows by its half extents, a circle by the
// larger of them (a little wider than the exact rounded box, which keeps routes safe).
RouteGrid::Shape Grown(RouteGrid::Shape shape, TravellerSize traveller, float margin,
                       float& clearance)
{
    if (shape.disc)
    {
        // A disc keeps its radius and its growth goes into the clearance, which the grid measures
        // from the shape's edge. For half extents of 30 and 20 and a margin of 5, the clearance is
        // 35. A box of half extents 50 and 10 becomes 80 by 30, with clearance 5.
        clearance = std::max(traveller.halfWidth, traveller.halfHeight) + margin;
        return shape;
    }
    shape.halfWidth += traveller.halfWidth;
    shape.halfHeight += traveller.halfHeight;
    clearance = margin;
    return shape;
}
} // namespace

TravellerSize SizeOf(Entity& entity)
{
    TravellerSize size;
    for (CollisionMask* mask : entity.masks)
    {
        RouteGrid::Shape shape;
        if (!ShapeOf(*mask, shape))
        {
            continue;
        }
        const float halfWidth = shape.disc ? shape.radius : shape.halfWidth;
        const float halfHeight = shape.disc ? shape.radius : shape.halfHeight;
        // Measured from the entity's position, so an off-centre mask widens both sides: a half
        // width of 20 centred 10 to the right gives 30. Without usable masks the size stays zero.
        size.halfWidth =
            std::max(size.halfWidth, std::abs(shape.centre.x - entity.position.x) + halfWidth);
        size.halfHeight =
            std::max(size.halfHeight, std::abs(shape.centre.y - entity.position.y) + halfHeight);
    }
    return size;
}

bool ShapeOf(CollisionMask& mask, RouteGrid::Shape& shape)
{
    shape.centre = {mask.CenterX(), mask.CenterY()};
    switch (mask.GetType())
    {
    case MASK_TYPE_AABB:
        shape.disc = false;
        shape.halfWidth = mask.GetWidth() / 2.0f;
        shape.halfHeight = mask.GetHeight() / 2.0f;
        return true;
    case MASK_TYPE_CIRCLE:
        shape.disc = true;
        shape.radius = mask.GetRadius();
        return true;
    default:
        return false;
    }
}

void BlockTagged(RouteGrid& grid, const std::vector<Entity*>& entities, const std::string& tag,
                 TravellerSize traveller, float margin)
{
    for (Entity* entity : entities)
    {
        // Entities that are not collidable block nothing, even with the tag. AddCostOf makes no
        // such check.
        if (!entity->collidable || !entity->HasTag(tag))
        {
            continue;
        }
        for (CollisionMask* mask : entity->masks)
        {
            RouteGrid::Shape shape;
            if (ShapeOf(*mask, shape))
            {
                float clearance = 0.0f;
                const RouteGrid::Shape grown = Grown(shape, traveller, margin, clearance);
                grid.Block(grown, clearance);
            }
        }
    }
}

void AddCostOf(RouteGrid& grid, Entity& entity, TravellerSize traveller, float margin, float cost)
{
    for (CollisionMask* mask : entity.masks)
    {
        RouteGrid::Shape shape;
        if (ShapeOf(*mask, shape))
        {
            float clearance = 0.0f;
            const RouteGrid::Shape grown = Grown(shape, traveller, margin, clearance);
            // Each mask adds its own cost, so a cell near two masks of the entity pays twice.
            grid.AddCost(grown, clearance, cost);
        }
    }
}
