/*
 * Builds, combines, inverts and applies 3x3 matrices for 2D transforms. Elements are indexed by
 * row then column, vectors are treated as columns, and translation sits in the last column, so in
 * a product the right-hand matrix acts first. Results go into a caller-supplied object whose
 * pointer is usually returned, which allows calls to be nested. The inverse differs: it returns
 * the determinant, with 0 meaning that no result was written.
 */
#include "engine/NEMtx33.h"

#include "engine/NEMath.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int kSize = 3;
constexpr int kTranslationColumn = 2;
constexpr int kLastRow = 2;
constexpr float kEnginePi = 3.1415f;
constexpr float kHalfTurnDegrees = 180.0f;
// The single-precision square of 1e-5: determinants whose square falls to it are singular.
constexpr float kSingularDetSquared = 9.9999994e-11f;

// The adjugate (transposed cofactor matrix) of a.
NEMtx33 Adjugate(const NEMtx33* a)
{
    // Each entry is the cofactor of the mirrored position, so dividing the result by the
    // determinant gives the inverse.
    const float(&m)[3][3] = a->m;
    NEMtx33 adj;
    adj.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    adj.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    adj.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    adj.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    adj.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    adj.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    adj.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    adj.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    adj.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return adj;
}
} // namespace

NEMtx33* NEMtx33Identity(NEMtx33* m)
{
    return NEMtx33Scale(m, 1.0f, 1.0f);
}

NEMtx33* NEMtx33Trans(NEMtx33* m, float x, float y)
{
    NEMtx33Identity(m);
    m->m[0][kTranslationColumn] = x;
    m->m[1][kTranslationColumn] = y;
    return m;
}

NEMtx33* NEMtx33TransApply(NEMtx33* r, const NEMtx33* a, float x, float y)
{
    *r = *a;
    // The move happens after a: if a doubles x, adding 5 here takes x = 3 to 11, not 16.
    r->m[0][kTranslationColumn] += x;
    r->m[1][kTranslationColumn] += y;
    return r;
}

NEMtx33* NEMtx33Scale(NEMtx33* m, float sx, float sy)
{
    *m = NEMtx33{{{sx, 0.0f, 0.0f}, {0.0f, sy, 0.0f}, {0.0f, 0.0f, 1.0f}}};
    return m;
}

NEMtx33* NEMtx33ScaleApply(NEMtx33* r, const NEMtx33* a, float sx, float sy)
{
    *r = *a;
    // Covers the translation column too, since scaling follows a: a shift of 10 becomes 20 when sx
    // is 2.
    for (int col = 0; col < kSize; ++col)
    {
        r->m[0][col] *= sx;
        r->m[1][col] *= sy;
    }
    return r;
}

NEMtx33* NEMtx33Rot(NEMtx33* m, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    *m = NEMtx33{{{c, -s, 0.0f}, {s, c, 0.0f}, {0.0f, 0.0f, 1.0f}}};
    return m;
}

NEMtx33* NEMtx33RotDeg(NEMtx33* m, float d)
{
    // Uses the shortened pi above, so 180 degrees becomes 3.1415 radians and leaves a sine of
    // about 0.00009 instead of 0.
    return NEMtx33Rot(m, d * kEnginePi / kHalfTurnDegrees);
}

NEMtx33* NEMtx33Concat(NEMtx33* r, const NEMtx33* a, const NEMtx33* b)
{
    // Built in a temporary so that r may be a or b.
    NEMtx33 product;
    for (int row = 0; row < kSize; ++row)
    {
        for (int col = 0; col < kSize; ++col)
        {
            // Applying the product to a vector equals applying b and then a.
            product.m[row][col] = a->m[row][0] * b->m[0][col] + a->m[row][1] * b->m[1][col] +
                                  a->m[row][2] * b->m[2][col];
        }
    }
    *r = product;
    return r;
}

NEMtx33* NEMtx33Transpose(NEMtx33* r, const NEMtx33* a)
{
    *r = *a;
    for (int row = 0; row < kSize; ++row)
    {
        // Starting past the diagonal swaps each pair once; a full range would swap every pair
        // back.
        for (int col = row + 1; col < kSize; ++col)
        {
            std::swap(r->m[row][col], r->m[col][row]);
        }
    }
    return r;
}

float NEMtx33Determinant(const NEMtx33* m)
{
    const float(&e)[3][3] = m->m;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
           e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

float NEMtx33Inverse(NEMtx33* r, const NEMtx33* a)
{
    // Computed in full before r is written, so r may be a.
    const NEMtx33 adj = Adjugate(a);
    // The first row times the adjugate's first column is the determinant, reusing cofactors
    // already worked out.
    const float det =
        a->m[0][0] * adj.m[0][0] + a->m[0][1] * adj.m[1][0] + a->m[0][2] * adj.m[2][0];
    // A determinant of exactly 1e-5 squares to the threshold itself and counts as singular.
    if (det * det <= kSingularDetSquared)
    {
        // Leaves r untouched, so callers must check for 0. Small scales can end up here: 0.003 on
        // both axes gives a determinant of 0.000009, below the limit.
        return 0.0f;
    }
    for (int row = 0; row < kSize; ++row)
    {
        for (int col = 0; col < kSize; ++col)
        {
            r->m[row][col] = adj.m[row][col] / det;
        }
    }
    return det;
}

NEMtx33* NEMtx33InvTranspose(NEMtx33* r, const NEMtx33* a)
{
    NEMtx33Inverse(r, a);
    return NEMtx33Transpose(r, r);
}

NEMtx33* NEMtx33SetCol(NEMtx33* m, unsigned c, const NEVec2* v)
{
    m->m[0][c] = v->x;
    m->m[1][c] = v->y;
    // Only the translation column gets 1 here, which keeps the last row at 0, 0, 1 when all
    // columns are set this way. The index must be 0 to 2.
    m->m[kLastRow][c] = (c == kTranslationColumn) ? 1.0f : 0.0f;
    return m;
}

NEMtx33* NEMtx33SetRow(NEMtx33* m, unsigned r, const NEVec2* v)
{
    m->m[r][0] = v->x;
    m->m[r][1] = v->y;
    // Setting the last row to a zero vector this way restores 0, 0, 1.
    m->m[r][kTranslationColumn] = (r == kLastRow) ? 1.0f : 0.0f;
    return m;
}

NEVec2* NEMtx33GetCol(NEVec2* v, const NEMtx33* m, unsigned c)
{
    return NEVec2Set(v, m->m[0][c], m->m[1][c]);
}

NEVec2* NEMtx33GetRow(NEVec2* v, const NEMtx33* m, unsigned r)
{
    return NEVec2Set(v, m->m[r][0], m->m[r][1]);
}

NEVec2* NEMtx33MultVec(NEVec2* r, const NEMtx33* m, const NEVec2* v)
{
    // The translation is added afterwards from m alone, so v is no longer needed and r may be v.
    NEMtx33MultVecSR(r, m, v);
    r->x += m->m[0][kTranslationColumn];
    r->y += m->m[1][kTranslationColumn];
    return r;
}

NEVec2* NEMtx33MultVecSR(NEVec2* r, const NEMtx33* m, const NEVec2* v)
{
    // Leaves out the translation, as suits directions and offsets. Both sums are computed before
    // the call, so r may be v.
    return NEVec2Set(r, m->m[0][0] * v->x + m->m[0][1] * v->y,
                     m->m[1][0] * v->x + m->m[1][1] * v->y);
}

NEVec2* NEMtx33MultVecArray(NEVec2* r, const NEMtx33* m, const NEVec2* v, unsigned count)
{
    // A count of 0 writes nothing. The arrays may be the same, but if r starts partway into v,
    // results overwrite inputs not yet read.
    for (unsigned i = 0; i < count; ++i)
    {
        NEMtx33MultVec(&r[i], m, &v[i]);
    }
    return r;
}

NEVec2* NEMtx33MultVecArraySR(NEVec2* r, const NEMtx33* m, const NEVec2* v, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
    {
        NEMtx33MultVecSR(&r[i], m, &v[i]);
    }
    return r;
}

NEMtx33* NEMtx33Orthogonalize(NEMtx33* r, const NEMtx33* a)
{
    NEVec2 xAxis;
    NEVec2 yAxis;
    // Both columns are copied out before r is written, so r may be a.
    NEMtx33GetCol(&xAxis, a, 0);
    NEMtx33GetCol(&yAxis, a, 1);
    *r = *a;
    if (NEVec2Length(&xAxis) < NE_EPSILON)
    {
        // An x column with almost no length has no direction to normalise, so the result is a
        // plain copy of a.
        return r;
    }
    NEVec2Normalize(&xAxis, &xAxis);
    NEVec2ProjectPerp(&yAxis, &yAxis, &xAxis);
    if (NEVec2Length(&yAxis) < NE_EPSILON)
    {
        // The normalised x axis has not been stored yet, so this case also returns a unchanged
        // rather than half processed.
        return r;
    }
    NEVec2Normalize(&yAxis, &yAxis);
    // Setting columns 0 and 1 also puts 0 below them in the last row; the translation column stays
    // as in a.
    NEMtx33SetCol(r, 0, &xAxis);
    return NEMtx33SetCol(r, 1, &yAxis);
}
