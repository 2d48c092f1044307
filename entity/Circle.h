#pragma once

#include "entity/CollisionMask.h"

// A circle mask; its centre is the owner position plus offset.
class Circle : public CollisionMask
{
public:
    // Radius in pixels.
    float radius;

    // A circle whose bounding square's top-left corner sits at the owner position
    // (offset = (radius, radius)).
    Circle(float circleRadius, NEVec2* ownerPos, NEVec2* ownerVel);

    // Called by editor and layout code: the radius.
    float GetRadius() override;
    // Called by Draw: rebuilds the 24-point outline when the radius changed since last time.
    void BuildMesh() override;
    // Called by the owner's CollidesWith: point, box and circle tests; polygons never hit.
    bool Collide(CollisionMask* other) override;
    // Called by the owner's ContainsPoint: true within the radius, boundary included.
    bool ContainsPoint(float x, float y) override;
    // Called by other masks' Collide: MASK_TYPE_CIRCLE.
    int GetType() override;

private:
    // The radius the outline mesh was last built for.
    float builtRadius = 0.0f;

    // Fills outline with 24 points around the circle for the current radius.
    void RebuildOutline();
    // Circle-circle test against other (a Circle).
    bool CollideCircle(CollisionMask* other);
};
