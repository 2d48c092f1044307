/*
 * Answers collision queries by reducing the polygon to its truncated centre and comparing that
 * with the other mask's extents. Results go through SetHit, except for an unknown mask type, which
 * is reported instead.
 */
#include "entity/Polygons.h"

#include <cmath>

Polygons::Polygons() : CollisionMask(nullptr, nullptr) {}

float Polygons::GetWidth()
{
    return width;
}

float Polygons::GetHeight()
{
    return height;
}

void Polygons::BuildMesh()
{
    if (outlineMesh == nullptr)
    {
        RebuildOutlineMesh();
    }
}

bool Polygons::Collide(CollisionMask* other)
{
    const NEVec2 p = TruncatedCentre();
    const float cx = other->CenterX();
    const float cy = other->CenterY();
    switch (other->GetType())
    {
    case MASK_TYPE_POINT:
        return ContainsPoint(cx, cy);
    case MASK_TYPE_AABB:
    {
        const float halfW = other->GetWidth() * 0.5f;
        const float halfH = other->GetHeight() * 0.5f;
        // Strict comparisons, so touching an edge is no hit: a box centred on 10 and 4 wide spans
        // 8 to 12, and a centre at 8 misses.
        return SetHit(cx + halfW > p.x && p.x > cx - halfW && cy + halfH > p.y && p.y > cy - halfH);
    }
    case MASK_TYPE_CIRCLE:
    {
        const float r = other->GetRadius();
        return SetHit(cx + r > p.x && p.x > cx - r && cy + r > p.y && p.y > cy - r);
    }
    case MASK_TYPE_POLYGONS:
        return SetHit(false);
    default:
        return ReportUnknownType(kPolygonUnknownTypeMessage);
    }
}

bool Polygons::ContainsPoint(float x, float y)
{
    // Truncation follows the addition and the edges count as inside: with zero bounds and a centre
    // at 10.7, both edges become 10, so x = 10 hits and 10.4 misses.
    const float left = std::trunc(minX + CenterX());
    const float right = std::trunc(maxX + CenterX());
    const float top = std::trunc(minY + CenterY());
    const float bottom = std::trunc(maxY + CenterY());
    return SetHit(left <= x && x <= right && top <= y && y <= bottom);
}

int Polygons::GetType()
{
    return MASK_TYPE_POLYGONS;
}

NEVec2 Polygons::TruncatedCentre() const
{
    return {std::trunc(CenterX()), std::trunc(CenterY())};
}
