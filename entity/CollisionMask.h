#pragma once

#include "engine/NEVec2.h"

#include <vector>

struct NEGfxVertexList;

// The kinds of mask that GetType reports. A point mask is never a class of its own: any
// mask reporting it is treated as the single point at its centre.
enum CollisionMaskType
{
    MASK_TYPE_NONE = 0,
    MASK_TYPE_POINT = 1,
    MASK_TYPE_AABB = 2,
    MASK_TYPE_CIRCLE = 3,
    MASK_TYPE_POLYGONS = 4,
};

// Written to standard output when a box or circle is tested against a mask of unknown type.
inline constexpr const char* kMaskUnknownTypeMessage =
    "SOMETHING VERY WRONG. THIS IS NEVER SUPPOSED TO EVER APPEAR DEFAULT!\n";
// Written to standard output when a polygon is tested against a mask of unknown type.
inline constexpr const char* kPolygonUnknownTypeMessage =
    "THIS IS NEVER SUPPOSED TO EVER APPEAR, your mask is wrong!\n";

// A collision shape attached to an entity at an offset from the entity's position. A test
// leaves its result in the mask: the hit flag, a penetration depth and a push normal, which
// the entity turns into a push-out vector.
class CollisionMask
{
public:
    // The owning entity's position (set by AddMask), or null for a mask placed at its offset.
    NEVec2* ownerPosition = nullptr;
    // The owning entity's velocity, or null; only the circle-circle normal reads it.
    NEVec2* ownerVelocity = nullptr;
    // Result of the last Collide or ContainsPoint on this mask.
    bool hit = false;
    // Penetration value of the last hit; 0 after a miss.
    float depth = 0.0f;
    // Push normal of the last hit; (0, 0) after a miss.
    NEVec2 normal = {0.0f, 0.0f};
    // Outline points relative to the mask centre, for debug drawing.
    std::vector<NEVec2> outline;
    // Line mesh of the outline, built at the first Draw (null until then).
    NEGfxVertexList* outlineMesh = nullptr;
    // Mask centre relative to the owner position.
    NEVec2 offset = {0.0f, 0.0f};

    // A mask reading the given owner position and velocity (either may be null).
    CollisionMask(NEVec2* ownerPos, NEVec2* ownerVel);
    CollisionMask(const CollisionMask&) = delete;
    CollisionMask& operator=(const CollisionMask&) = delete;

    // Called by the owner that created the mask when it deletes it: frees the outline mesh.
    virtual ~CollisionMask();
    // Called by layout and editor code: the box width (0 for shapes without one).
    virtual float GetWidth();
    // Called by layout and editor code: the box height (0 for shapes without one).
    virtual float GetHeight();
    // Called by editor code: the circle radius (0 for shapes without one).
    virtual float GetRadius();
    // Called by Draw: brings the outline and its mesh up to date with the current size.
    virtual void BuildMesh();
    // Called by the owner's DrawMasks while debugging: draws the outline in red.
    virtual void Draw(float cameraX, float cameraY);
    // Called by the owner's CollidesWith: tests this mask against other, storing hit, depth
    // and normal in this mask. Returns hit.
    virtual bool Collide(CollisionMask* other);
    // Called by the owner's ContainsPoint: whether the world point is inside; stores hit.
    virtual bool ContainsPoint(float x, float y);
    // Called by Collide of other masks to pick the test: one of CollisionMaskType.
    virtual int GetType();

    // World x of the mask centre: owner position plus offset, or offset alone without owner.
    float CenterX() const;
    // World y of the mask centre.
    float CenterY() const;

protected:
    // Stores and returns the result of a test.
    bool SetHit(bool result);
    // Clears depth and normal after a missed test and stores a miss.
    bool Miss();
    // Records a hit against other with depth = -(distance between the centres) and normal =
    // the unit vector from this centre toward other's, so that the push leads away from it.
    bool HitAwayFromCentre(CollisionMask* other);
    // Writes an unknown-mask-type message to standard output; returns the previous hit.
    bool ReportUnknownType(const char* message);
    // Replaces outlineMesh with a red line loop through the outline points.
    void RebuildOutlineMesh();

    // The box-circle overlap rule shared by boxes and circles: a box corner inside the
    // circle, or the circle's bounding square overlapping the box while the centres are no
    // farther apart than half the box's larger side plus the radius.
    static bool BoxTouchesCircle(CollisionMask* box, CollisionMask* circle);
};
