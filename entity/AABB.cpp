/*
 * Tests an axis-aligned box against points, boxes and circles, and keeps its debug outline in step
 * with its size. Collide picks the test from the other mask's GetType and leaves the outcome in
 * this mask, where the owning entity reads it; the other mask is only queried. The box test is
 * worked out here, while the circle rule comes from CollisionMask. Outline corners are relative to
 * the mask centre, so a moving owner needs no rebuild.
 */
#include "entity/AABB.h"

#include "engine/NEVec2.h"

#include <cmath>

namespace
{

// -1, 0 or 1 by the sign of value (0 - Sign keeps a zero component at +0).
float Sign(float value)
{
    return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

// Replaces best with candidate when candidate is strictly closer to 0.
void KeepSmallest(float& best, float candidate)
{
    if (std::fabs(candidate) < std::fabs(best))
    {
        best = candidate;
    }
}
} // namespace

AABB::AABB(float boxWidth, float boxHeight, NEVec2* ownerPos, NEVec2* ownerVel)
    : CollisionMask(ownerPos, ownerVel), height(boxHeight), width(boxWidth)
{
    offset = {width * 0.5f, height * 0.5f};
    RebuildOutline();
}

float AABB::GetWidth()
{
    return width;
}

float AABB::GetHeight()
{
    return height;
}

void AABB::BuildMesh()
{
    // The null check forces the first build even for a 0 x 0 box, whose size already equals the
    // initial built size.
    if (outlineMesh != nullptr && width == builtWidth && height == builtHeight)
    {
        return;
    }
    RebuildOutline();
    RebuildOutlineMesh();
    builtWidth = width;
    builtHeight = height;
}

void AABB::RebuildOutline()
{
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    outline = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
}

bool AABB::Collide(CollisionMask* other)
{
    switch (other->GetType())
    {
    case MASK_TYPE_POINT:
        return ContainsPoint(other->CenterX(), other->CenterY());
    case MASK_TYPE_AABB:
        return CollideBox(other);
    case MASK_TYPE_CIRCLE:
        return BoxTouchesCircle(this, other) ? HitAwayFromCentre(other) : Miss();
    case MASK_TYPE_POLYGONS:
        return SetHit(false);
    default:
        return ReportUnknownType(kMaskUnknownTypeMessage);
    }
}

bool AABB::CollideBox(CollisionMask* other)
{
    const float left1 = CenterX() - width * 0.5f;
    const float right1 = left1 + width;
    const float top1 = CenterY() - height * 0.5f;
    const float bottom1 = top1 + height;
    const float left2 = other->CenterX() - other->GetWidth() * 0.5f;
    const float right2 = left2 + other->GetWidth();
    const float top2 = other->CenterY() - other->GetHeight() * 0.5f;
    const float bottom2 = top2 + other->GetHeight();
    // Touching edges count as overlapping.
    if (left2 > right1 || left1 > right2 || top2 > bottom1 || top1 > bottom2)
    {
        return Miss();
    }
    const NEVec2 own = {CenterX(), CenterY()};
    const NEVec2 theirs = {other->CenterX(), other->CenterY()};
    // Between boxes, depth is the distance between the centres, not the width of the overlap.
    depth = NEVec2Distance(&own, &theirs);

    // The corner of this box nearest to one of the other box's edges picks the push axis.
    float nearestX = left1 - left2;
    float nearestY = top1 - top2;
    const float cornerXs[] = {left1, right1, left1, right1};
    const float cornerYs[] = {top1, top1, bottom1, bottom1};
    for (int i = 0; i < 4; ++i)
    {
        KeepSmallest(nearestX, cornerXs[i] - left2);
        KeepSmallest(nearestX, cornerXs[i] - right2);
        KeepSmallest(nearestY, cornerYs[i] - top2);
        KeepSmallest(nearestY, cornerYs[i] - bottom2);
    }
    // With this box at x 0 to 10, y 0 to 10 and the other at x 8 to 18, y 4 to 14, nearestX ends
    // at 10 - 8 = 2 and nearestY at 0 - 4 = -4. X is closer, so the normal is (-1, 0), pushing
    // this box left, away from the other. A tie goes to the y axis.
    if (std::fabs(nearestY) > std::fabs(nearestX))
    {
        normal = {0.0f - Sign(nearestX), 0.0f};
    }
    else
    {
        normal = {0.0f, 0.0f - Sign(nearestY)};
    }
    return SetHit(true);
}

bool AABB::ContainsPoint(float x, float y)
{
    const float left = CenterX() - width * 0.5f;
    const float top = CenterY() - height * 0.5f;
    return SetHit(left <= x && x <= left + width && top <= y && y <= top + height);
}

int AABB::GetType()
{
    return MASK_TYPE_AABB;
}
