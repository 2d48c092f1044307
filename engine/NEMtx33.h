#pragma once

#include "engine/NEExport.h"
#include "engine/NEVec2.h"

// A 3x3 float matrix for 2D affine transforms, row-major (m[row][column]). Points are column
// vectors (x, y, 1), so the translation lives in m[0][2] and m[1][2].
struct NEMtx33
{
    float m[3][3];
};

// The functions below write their result into the first argument and return it, unless they
// say otherwise. The output may be the same object as an input.

// m = identity.
NE_API NEMtx33* NEMtx33Identity(NEMtx33* m);
// m = translation by (x, y).
NE_API NEMtx33* NEMtx33Trans(NEMtx33* m, float x, float y);
// r = a followed by a translation by (x, y).
NE_API NEMtx33* NEMtx33TransApply(NEMtx33* r, const NEMtx33* a, float x, float y);
// m = scale by (sx, sy).
NE_API NEMtx33* NEMtx33Scale(NEMtx33* m, float sx, float sy);
// r = a followed by a scale by (sx, sy), translation included.
NE_API NEMtx33* NEMtx33ScaleApply(NEMtx33* r, const NEMtx33* a, float sx, float sy);
// m = counter-clockwise rotation by angle radians (single-precision sine and cosine).
NE_API NEMtx33* NEMtx33Rot(NEMtx33* m, float angle);
// m = rotation by d degrees, converted with the engine's 3.1415 approximation of pi.
NE_API NEMtx33* NEMtx33RotDeg(NEMtx33* m, float d);
// r = a x b: b is applied to a point first.
NE_API NEMtx33* NEMtx33Concat(NEMtx33* r, const NEMtx33* a, const NEMtx33* b);
// r = transpose of a.
NE_API NEMtx33* NEMtx33Transpose(NEMtx33* r, const NEMtx33* a);
// The determinant of m.
NE_API float NEMtx33Determinant(const NEMtx33* m);
// r = inverse of a; returns the determinant. A matrix whose determinant is within 1e-5 of 0
// counts as singular: returns 0 and leaves r untouched.
NE_API float NEMtx33Inverse(NEMtx33* r, const NEMtx33* a);
// r = transpose of the inverse of a. When a is singular, r is not inverted but still transposed.
NE_API NEMtx33* NEMtx33InvTranspose(NEMtx33* r, const NEMtx33* a);
// Column c of m = (v.x, v.y, 1 for the translation column else 0).
NE_API NEMtx33* NEMtx33SetCol(NEMtx33* m, unsigned c, const NEVec2* v);
// Row r of m = (v.x, v.y, 1 for the last row else 0).
NE_API NEMtx33* NEMtx33SetRow(NEMtx33* m, unsigned r, const NEVec2* v);
// v = the first two entries of column c of m.
NE_API NEVec2* NEMtx33GetCol(NEVec2* v, const NEMtx33* m, unsigned c);
// v = the first two entries of row r of m.
NE_API NEVec2* NEMtx33GetRow(NEVec2* v, const NEMtx33* m, unsigned r);
// r = m applied to the point v (translation included).
NE_API NEVec2* NEMtx33MultVec(NEVec2* r, const NEMtx33* m, const NEVec2* v);
// r = m applied to the direction v (scale and rotation only).
NE_API NEVec2* NEMtx33MultVecSR(NEVec2* r, const NEMtx33* m, const NEVec2* v);
// r[i] = m applied to the point v[i] for i < count; returns r.
NE_API NEVec2* NEMtx33MultVecArray(NEVec2* r, const NEMtx33* m, const NEVec2* v, unsigned count);
// r[i] = m applied to the direction v[i] for i < count; returns r.
NE_API NEVec2* NEMtx33MultVecArraySR(NEVec2* r, const NEMtx33* m, const NEVec2* v, unsigned count);
// r = a with its two axis columns made perpendicular and of unit length (Gram-Schmidt from
// the x axis), translation and last row kept. A degenerate axis leaves r equal to a.
NE_API NEMtx33* NEMtx33Orthogonalize(NEMtx33* r, const NEMtx33* a);
