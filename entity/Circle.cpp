/*
 * Tests a circle against points, boxes and other circles, and builds its debug outline as a
 * 24-sided polygon. Collide dispatches on the other mask's type and leaves the outcome in this
 * mask. Unlike the box tests, the circle-circle test takes its push direction from the owners'
 * velocities rather than from the positions.
 */
#include "entity/Circle.h"

#include "core/GameMath.h"
#include "engine/NEMath.h"
#include "engine/NEVec2.h"

namespace
{
constexpr int kOutlinePoints = 24;
// Points times step must stay 360 degrees (24 x 15), or the outline would not go round exactly
// once.
constexpr float kOutlineStepDegrees = 15.0f;
} // namespace

Circle::Circle(float circleRadius, NEVec2* ownerPos, NEVec2* ownerVel)
    : CollisionMask(ownerPos, ownerVel), radius(circleRadius)
{
    offset = {radius, radius};
    RebuildOutline();
}

float Circle::GetRadius()
{
    return radius;
}

void Circle::BuildMesh()
{
    if (outlineMesh != nullptr && radius == builtRadius)
    {
        return;
    }
    RebuildOutline();
    RebuildOutlineMesh();
    builtRadius = radius;
}

void Circle::RebuildOutline()
{
    outline.clear();
    for (int i = 0; i < kOutlinePoints; ++i)
    {
        const float angle = NEDegToRad(kOutlineStepDegrees * static_cast<float>(i));
        outline.push_back({radius * NECos(angle), radius * NESin(angle)});
    }
}

bool Circle::Collide(CollisionMask* other)
{
    switch (other->GetType())
    {
    case MASK_TYPE_POINT:
        return ContainsPoint(other->CenterX(), other->CenterY());
    case MASK_TYPE_AABB:
        // The box goes first in BoxTouchesCircle, so the arguments are swapped compared with the
        // box's own Collide.
        return BoxTouchesCircle(other, this) ? HitAwayFromCentre(other) : Miss();
    case MASK_TYPE_CIRCLE:
        return CollideCircle(other);
    case MASK_TYPE_POLYGONS:
        return SetHit(false);
    default:
        return ReportUnknownType(kMaskUnknownTypeMessage);
    }
}

bool Circle::CollideCircle(CollisionMask* other)
{
    const NEVec2 own = {CenterX(), CenterY()};
    const NEVec2 theirs = {other->CenterX(), other->CenterY()};
    const float distance = NEVec2Distance(&own, &theirs);
    const float reach = radius + other->GetRadius();
    if (reach < distance)
    {
        return Miss();
    }
    // Radii 10 and 6 with centres 12 apart give a depth of 16 - 12 = 4. Touching circles hit with
    // depth 0, and concentric ones use this circle's own radius.
    depth = distance == 0.0f ? radius : reach - distance;
    // The push opposes the relative motion; without both velocities the last normal stays.
    if (ownerVelocity != nullptr && other->ownerVelocity != nullptr)
    {
        normal = {other->ownerVelocity->x - ownerVelocity->x,
                  other->ownerVelocity->y - ownerVelocity->y};
    }
    normal = NormalizeOrZero(normal.x, normal.y);
    return SetHit(true);
}

bool Circle::ContainsPoint(float x, float y)
{
    const NEVec2 centre = {CenterX(), CenterY()};
    const NEVec2 point = {x, y};
    return SetHit(radius >= NEVec2Distance(&centre, &point));
}

int Circle::GetType()
{
    return MASK_TYPE_CIRCLE;
}
