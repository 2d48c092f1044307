#pragma once

#include "engine/NEExport.h"

// A 2D vector or point: x then y.
struct NEVec2
{
    float x;
    float y;
};

// The functions below write their result into the first argument and return it. The output
// may be the same object as any input.

// r = (0, 0).
NE_API NEVec2* NEVec2Zero(NEVec2* r);
// r = (x, y).
NE_API NEVec2* NEVec2Set(NEVec2* r, float x, float y);
// r = -a, by flipping the sign bits (0 becomes -0).
NE_API NEVec2* NEVec2Neg(NEVec2* r, const NEVec2* a);
// r = a + b.
NE_API NEVec2* NEVec2Add(NEVec2* r, const NEVec2* a, const NEVec2* b);
// r = a - b.
NE_API NEVec2* NEVec2Sub(NEVec2* r, const NEVec2* a, const NEVec2* b);
// r = a * s.
NE_API NEVec2* NEVec2Scale(NEVec2* r, const NEVec2* a, float s);
// r = a * s + b.
NE_API NEVec2* NEVec2ScaleAdd(NEVec2* r, const NEVec2* a, const NEVec2* b, float s);
// r = a * s - b.
NE_API NEVec2* NEVec2ScaleSub(NEVec2* r, const NEVec2* a, const NEVec2* b, float s);
// r = a / |a|. A zero vector gives non-numbers: use NormalizeOrZero where a may be zero.
NE_API NEVec2* NEVec2Normalize(NEVec2* r, const NEVec2* a);
// r = the projection of a onto the direction of b.
NE_API NEVec2* NEVec2Project(NEVec2* r, const NEVec2* a, const NEVec2* b);
// r = the part of a perpendicular to the direction of b.
NE_API NEVec2* NEVec2ProjectPerp(NEVec2* r, const NEVec2* a, const NEVec2* b);
// r = (b - a) * t + a per component; t is not clamped.
NE_API NEVec2* NEVec2Lerp(NEVec2* r, const NEVec2* a, const NEVec2* b, float t);
// |a| in single precision.
NE_API float NEVec2Length(const NEVec2* a);
// |a| squared.
NE_API float NEVec2SquareLength(const NEVec2* a);
// |a - b|, square root taken in double precision.
NE_API float NEVec2Distance(const NEVec2* a, const NEVec2* b);
// |a - b| squared.
NE_API float NEVec2SquareDistance(const NEVec2* a, const NEVec2* b);
// a . b.
NE_API float NEVec2DotProduct(const NEVec2* a, const NEVec2* b);
// a.x * b.y - a.y * b.x: positive when b is counter-clockwise from a in a y-up frame.
NE_API float NEVec2CrossProductMag(const NEVec2* a, const NEVec2* b);
// r = (cos angle, sin angle), computed in double precision.
NE_API NEVec2* NEVec2FromAngle(NEVec2* r, float angle);
// Returns a + b; lets a program check that it links against the engine.
NE_API int NEVec2Test(int a, int b);
