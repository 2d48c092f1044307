#pragma once

#include "entity/CollisionMask.h"

// An axis-aligned box mask given by its size; its centre is the owner position plus offset.
class AABB : public CollisionMask
{
public:
    // Box height in pixels.
    float height;
    // Box width in pixels.
    float width;

    // A box whose top-left corner sits at the owner position (offset = half the size).
    AABB(float boxWidth, float boxHeight, NEVec2* ownerPos, NEVec2* ownerVel);

    // Called by layout and editor code: the box width.
    float GetWidth() override;
    // Called by layout and editor code: the box height.
    float GetHeight() override;
    // Called by Draw: rebuilds the four-corner outline when the size changed since last time.
    void BuildMesh() override;
    // Called by the owner's CollidesWith: point, box and circle tests; polygons never hit.
    bool Collide(CollisionMask* other) override;
    // Called by the owner's ContainsPoint: true inside the box, edges included.
    bool ContainsPoint(float x, float y) override;
    // Called by other masks' Collide: MASK_TYPE_AABB.
    int GetType() override;

private:
    // The size the outline mesh was last built for.
    float builtHeight = 0.0f;
    float builtWidth = 0.0f;

    // Fills outline with the corners for the current size.
    void RebuildOutline();
    // Box-box test against other (an AABB).
    bool CollideBox(CollisionMask* other);
};
