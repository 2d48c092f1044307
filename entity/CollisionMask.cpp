/*
 * Holds what the collision shapes share: the centre derived from the owner's position, the stored
 * test result, the box-circle rule and the debug outline. A derived shape fills outline and
 * overrides the tests; the defaults here report no hit and no size. Drawing calls BuildMesh first,
 * so the line mesh is created only once a mask is actually drawn. The mask owns that mesh and
 * frees it on rebuild and destruction.
 */
#include "entity/CollisionMask.h"

#include "core/GameMath.h"
#include "engine/NEGraphics.h"
#include "engine/NEMesh.h"
#include "engine/NETexture.h"

#include <cstdio>

namespace
{
// Debug outlines are opaque red (0xAARRGGBB).
constexpr unsigned int kOutlineColor = 0xFFFF0000u;
} // namespace

CollisionMask::CollisionMask(NEVec2* ownerPos, NEVec2* ownerVel)
    : ownerPosition(ownerPos), ownerVelocity(ownerVel)
{
}

CollisionMask::~CollisionMask()
{
    NEGfxMeshFree(outlineMesh);
}

float CollisionMask::GetWidth()
{
    return 0.0f;
}

float CollisionMask::GetHeight()
{
    return 0.0f;
}

float CollisionMask::GetRadius()
{
    return 0.0f;
}

void CollisionMask::BuildMesh() {}

// Since y is negated as a whole, adding cameraY inside the brackets subtracts it in y-up space,
// just as cameraX is subtracted from x.
void CollisionMask::Draw(float cameraX, float cameraY)
{
    BuildMesh();
    if (outlineMesh == nullptr)
    {
        return;
    }
    NEGfxSetRenderMode(NE_GFX_RENDER_COLOR);
    // World pixels (y down) to the engine's y-up space relative to the camera.
    NEGfxSetPosition(CenterX() + gNEWinMinX - cameraX, -(CenterY() + gNEWinMinY + cameraY));
    NEGfxTextureSet(nullptr, 0.0f, 0.0f);
    NEGfxMeshDraw(outlineMesh, NE_GFX_LINES);
}

bool CollisionMask::Collide(CollisionMask*)
{
    return SetHit(false);
}

bool CollisionMask::ContainsPoint(float, float)
{
    return SetHit(false);
}

int CollisionMask::GetType()
{
    return MASK_TYPE_NONE;
}

float CollisionMask::CenterX() const
{
    return ownerPosition != nullptr ? ownerPosition->x + offset.x : offset.x;
}

float CollisionMask::CenterY() const
{
    return ownerPosition != nullptr ? ownerPosition->y + offset.y : offset.y;
}

bool CollisionMask::SetHit(bool result)
{
    hit = result;
    return hit;
}

bool CollisionMask::Miss()
{
    depth = 0.0f;
    normal = {0.0f, 0.0f};
    return SetHit(false);
}

// The negative depth turns a normal that points at the other mask into a push away from it. From
// (0, 0) against (3, 4), depth is -5 and the normal (0.6, 0.8), so their product is (-3, -4).
bool CollisionMask::HitAwayFromCentre(CollisionMask* other)
{
    const NEVec2 own = {CenterX(), CenterY()};
    const NEVec2 theirs = {other->CenterX(), other->CenterY()};
    depth = -NEVec2Distance(&own, &theirs);
    normal = NormalizeOrZero(theirs.x - own.x, theirs.y - own.y);
    return SetHit(true);
}

bool CollisionMask::ReportUnknownType(const char* message)
{
    std::fputs(message, stdout);
    return hit;
}

void CollisionMask::RebuildOutlineMesh()
{
    NEGfxMeshFree(outlineMesh);
    NEGfxMeshStart();
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i)
    {
        const NEVec2& from = outline[i];
        // The modulo joins the last point back to the first. Each edge adds both its ends because
        // the mesh is drawn as separate lines, so a box's 4 corners give 8 vertices.
        const NEVec2& to = outline[(i + 1) % count];
        NEGfxVertexAdd(from.x, from.y, kOutlineColor, 0.0f, 0.0f);
        NEGfxVertexAdd(to.x, to.y, kOutlineColor, 0.0f, 0.0f);
    }
    outlineMesh = NEGfxMeshEnd();
}

bool CollisionMask::BoxTouchesCircle(CollisionMask* box, CollisionMask* circle)
{
    const NEVec2 boxCentre = {box->CenterX(), box->CenterY()};
    const NEVec2 circleCentre = {circle->CenterX(), circle->CenterY()};
    const float width = box->GetWidth();
    const float height = box->GetHeight();
    const float radius = circle->GetRadius();
    const float left = boxCentre.x - width * 0.5f;
    const float right = left + width;
    const float top = boxCentre.y - height * 0.5f;
    const float bottom = top + height;
    const NEVec2 corners[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (const NEVec2& corner : corners)
    {
        // Catches circles that cover a corner from far out: for a 10 x 10 box at (0, 0), a circle
        // of radius 5 at (8, 8) is 4.24 from the corner, though the centres are 11.3 apart, beyond
        // the reach of 10 used below.
        if (radius >= NEVec2Distance(&circleCentre, &corner))
        {
            return true;
        }
    }
    const bool squareOverlaps = circleCentre.x + radius >= left &&
                                right >= circleCentre.x - radius &&
                                circleCentre.y + radius >= top && bottom >= circleCentre.y - radius;
    const float reach = (width > height ? width : height) * 0.5f + radius;
    return squareOverlaps && NEVec2Distance(&boxCentre, &circleCentre) <= reach;
}
