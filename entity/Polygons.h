#pragma once

#include "entity/CollisionMask.h"

#include <vector>

// A placeholder for convex-polygon masks. Nothing fills its points or pieces: the level
// editor keeps "Polygon" masks of a level so that they survive a load and save. An empty
// polygon acts as the single point at its centre, truncated to whole pixels.
class Polygons : public CollisionMask
{
public:
    // Outline points relative to the owner position.
    std::vector<NEVec2> points;
    // Convex pieces, each a list of points.
    std::vector<std::vector<NEVec2>> pieces;
    // Extent of the points.
    float width = 0.0f;
    float height = 0.0f;
    // Bounds of the points relative to the mask centre.
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;

    // An empty polygon without owner.
    Polygons();

    // Called by layout and editor code: the extent width.
    float GetWidth() override;
    // Called by layout and editor code: the extent height.
    float GetHeight() override;
    // Called by Draw: builds the (empty) outline mesh once.
    void BuildMesh() override;
    // Called by the owner's CollidesWith: the centre point against points, boxes and circles;
    // polygons never hit each other. Leaves depth and normal as they were.
    bool Collide(CollisionMask* other) override;
    // Called by the owner's ContainsPoint: true within the bounds around the truncated centre.
    bool ContainsPoint(float x, float y) override;
    // Called by other masks' Collide: MASK_TYPE_POLYGONS.
    int GetType() override;

private:
    // The centre truncated toward zero to whole pixels.
    NEVec2 TruncatedCentre() const;
};
