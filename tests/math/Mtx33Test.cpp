/*
 * Tests the 3x3 matrix functions used for 2D affine transforms: builders, products, determinant,
 * inverse, row and column access, and the transform of points and directions. The functions write
 * through an output pointer given first, and many checks pass an input as that output to show that
 * aliasing is allowed. Vectors are treated as columns, with the translation in the third column.
 * Shared constant matrices feed most cases, and expected values are small enough to work out by
 * hand.
 */
#include "engine/NEMtx33.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Takes the elements row by row, so m02 and m12 are the translation of an affine matrix.
NEMtx33 Make(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
             float m22)
{
    return NEMtx33{{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}};
}

// Compares element by element and reports the position of a mismatch. A tolerance of 0 demands
// equal values, which the checks for untouched or copied matrices use.
void ExpectMtx(const NEMtx33& actual, const NEMtx33& expected, float tolerance = 1e-6f)
{
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            EXPECT_NEAR(actual.m[row][col], expected.m[row][col], tolerance)
                << "at [" << row << "][" << col << "]";
        }
    }
}

const NEMtx33 kIdentity = Make(1, 0, 0, 0, 1, 0, 0, 0, 1);
// A general affine matrix: rotation, uneven scale and translation.
const NEMtx33 kAffine = Make(2, -1, 5, 1, 3, -2, 0, 0, 1);
// A counter-clockwise quarter turn followed by a move of (1, 4).
const NEMtx33 kOther = Make(0, -1, 1, 1, 0, 4, 0, 0, 1);

TEST(NEMtx33Builders, IdentityTranslationScale)
{
    NEMtx33 m;
    // The builders return their output pointer, which lets the calls below be dereferenced
    // directly as an argument.
    EXPECT_EQ(NEMtx33Identity(&m), &m);
    ExpectMtx(m, kIdentity);
    ExpectMtx(*NEMtx33Trans(&m, 3, -4), Make(1, 0, 3, 0, 1, -4, 0, 0, 1));
    ExpectMtx(*NEMtx33Scale(&m, 2, 5), Make(2, 0, 0, 0, 5, 0, 0, 0, 1));
}

TEST(NEMtx33Builders, ApplyAfterExistingTransform)
{
    NEMtx33 r;
    // The move acts after kAffine, so it is simply added to the last column: 5 + 1 = 6 and -2 + 2
    // = 0.
    ExpectMtx(*NEMtx33TransApply(&r, &kAffine, 1, 2), Make(2, -1, 6, 1, 3, 0, 0, 0, 1));
    // The scale applies to the translation terms as well.
    ExpectMtx(*NEMtx33ScaleApply(&r, &kAffine, 2, 3), Make(4, -2, 10, 3, 9, -6, 0, 0, 1));
    NEMtx33 inPlace = kAffine;
    NEMtx33ScaleApply(&inPlace, &inPlace, 2, 3);
    ExpectMtx(inPlace, r);
    // Continues from the scaled matrix, whose translation (10, -6) is cancelled exactly by the
    // move.
    NEMtx33TransApply(&inPlace, &inPlace, -10, 6);
    ExpectMtx(inPlace, Make(4, -2, 0, 3, 9, 0, 0, 0, 1));
}

TEST(NEMtx33Rot, CounterClockwiseInYUpFrame)
{
    NEMtx33 m;
    NEMtx33Rot(&m, 1.5707964f);
    const NEVec2 x = {1, 0};
    NEVec2 r;
    // The first column holds (cos, sin), so the x axis turns onto the y axis.
    NEMtx33MultVec(&r, &m, &x);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m.m[2][2], 1.0f);
}

TEST(NEMtx33RotDeg, UsesTheShortPiConstant)
{
    NEMtx33 m;
    NEMtx33RotDeg(&m, 90.0f);
    // 3.1415 falls short of pi, so a quarter turn leaves a small cosine.
    EXPECT_NE(m.m[0][0], 0.0f);
    // 90 degrees becomes 90 * 3.1415 / 180 = 1.57075, about 4.63e-5 below pi / 2, and the cosine
    // there is nearly that same gap.
    EXPECT_NEAR(m.m[0][0], 4.63e-5f, 1e-6f);
    EXPECT_FLOAT_EQ(m.m[1][0], 1.0f);
    EXPECT_FLOAT_EQ(m.m[0][1], -m.m[1][0]);
    NEMtx33RotDeg(&m, 180.0f);
    // The sine of 3.1415 is a small positive number. The float nearest to pi lies just above pi
    // and would give a negative one.
    EXPECT_GT(m.m[1][0], 0.0f); // just short of a half turn
    EXPECT_NEAR(m.m[0][0], -1.0f, 1e-6f);
}

TEST(NEMtx33Concat, RightOperandAppliesFirst)
{
    NEMtx33 translate;
    NEMtx33 scale;
    NEMtx33Trans(&translate, 10, 0);
    NEMtx33Scale(&scale, 2, 2);
    NEMtx33 m;
    // The point (1, 1) is scaled to (2, 2) and then moved to (12, 2). With the operands swapped it
    // would end at (22, 2).
    NEMtx33Concat(&m, &translate, &scale);
    const NEVec2 p = {1, 1};
    NEVec2 r;
    NEMtx33MultVec(&r, &m, &p);
    EXPECT_FLOAT_EQ(r.x, 12.0f);
    EXPECT_FLOAT_EQ(r.y, 2.0f);
}

TEST(NEMtx33Concat, OutputMayAliasEitherInput)
{
    NEMtx33 separate;
    // Computed into a matrix of its own, this result is the reference for the aliased calls below.
    NEMtx33Concat(&separate, &kAffine, &kOther);
    ExpectMtx(separate, Make(-1, -2, 3, 3, -1, 11, 0, 0, 1));

    NEMtx33 a = kAffine;
    NEMtx33Concat(&a, &a, &kOther);
    ExpectMtx(a, separate);

    NEMtx33 b = kOther;
    NEMtx33Concat(&b, &kAffine, &b);
    ExpectMtx(b, separate);

    NEMtx33 square = kAffine;
    // All three arguments are one matrix. The top right element is 2 * 5 + (-1) * (-2) + 5 * 1 =
    // 17, which needs the old values of several elements.
    NEMtx33Concat(&square, &square, &square);
    ExpectMtx(square, Make(3, -5, 17, 5, 8, -3, 0, 0, 1));
}

TEST(NEMtx33Transpose, SeparateAndInPlace)
{
    const NEMtx33 a = Make(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const NEMtx33 expected = Make(1, 4, 7, 2, 5, 8, 3, 6, 9);
    NEMtx33 r;
    ExpectMtx(*NEMtx33Transpose(&r, &a), expected);
    NEMtx33 inPlace = a;
    // In place, each pair across the diagonal has to be swapped; a plain copy would overwrite one
    // half before it is read.
    NEMtx33Transpose(&inPlace, &inPlace);
    ExpectMtx(inPlace, expected);
}

TEST(NEMtx33Determinant, FirstRowExpansion)
{
    EXPECT_FLOAT_EQ(NEMtx33Determinant(&kIdentity), 1.0f);
    // With a last row of (0, 0, 1) only the upper 2x2 part counts: 2 * 3 - (-1) * 1 = 7.
    EXPECT_FLOAT_EQ(NEMtx33Determinant(&kAffine), 7.0f);
    const NEMtx33 full = Make(2, 0, 1, 1, 3, 2, 1, 1, 2);
    // 2 * (3 * 2 - 2 * 1) - 0 + 1 * (1 * 1 - 3 * 1) = 8 - 2 = 6.
    EXPECT_FLOAT_EQ(NEMtx33Determinant(&full), 6.0f);
    const NEMtx33 singular = Make(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_FLOAT_EQ(NEMtx33Determinant(&singular), 0.0f);
}

TEST(NEMtx33Inverse, ProductWithOriginalIsIdentity)
{
    const NEMtx33 full = Make(2, 0, 1, 1, 3, 2, 1, 1, 2);
    const NEMtx33 cases[] = {kAffine, kOther, full};
    for (const NEMtx33& a : cases)
    {
        NEMtx33 inverse;
        // The inverse returns the determinant of its input, which doubles as the success value.
        EXPECT_FLOAT_EQ(NEMtx33Inverse(&inverse, &a), NEMtx33Determinant(&a));
        NEMtx33 product;
        NEMtx33Concat(&product, &a, &inverse);
        // The looser tolerance leaves room for rounding in both the inverse and the product.
        ExpectMtx(product, kIdentity, 1e-5f);
        NEMtx33 inPlace = a;
        NEMtx33Inverse(&inPlace, &inPlace);
        ExpectMtx(inPlace, inverse);
    }
}

TEST(NEMtx33Inverse, NearSingularThreshold)
{
    // The limit applies to the absolute value and is inclusive: 1e-5 is still rejected, 1.2e-5 is
    // accepted.
    const struct
    {
        float det;
        bool invertible;
    } cases[] = {{1e-5f, false}, {-1e-5f, false}, {5e-6f, false}, {0.0f, false},
                 {1e-4f, true},  {-1e-4f, true},  {1.2e-5f, true}};
    for (const auto& c : cases)
    {
        // The matrix is upper triangular, so its determinant is the product of the diagonal, c.det
        // * 1 * 1.
        const NEMtx33 a = Make(c.det, 0, 3, 0, 1, 4, 0, 0, 1);
        const NEMtx33 sentinel = Make(9, 9, 9, 9, 9, 9, 9, 9, 9);
        // Prefilled so that a write to the output on the failing path would show.
        NEMtx33 r = sentinel;
        const float result = NEMtx33Inverse(&r, &a);
        if (c.invertible)
        {
            EXPECT_FLOAT_EQ(result, c.det) << "det = " << c.det;
            EXPECT_FLOAT_EQ(r.m[0][0], 1.0f / c.det) << "det = " << c.det;
        }
        else
        {
            EXPECT_EQ(result, 0.0f) << "det = " << c.det;
            ExpectMtx(r, sentinel, 0.0f); // untouched
        }
    }
}

TEST(NEMtx33InvTranspose, InvertsThenTransposes)
{
    NEMtx33 r;
    NEMtx33 expected;
    NEMtx33Inverse(&expected, &kAffine);
    NEMtx33Transpose(&expected, &expected);
    ExpectMtx(*NEMtx33InvTranspose(&r, &kAffine), expected);
    // A singular matrix leaves r uninverted, but it is still transposed.
    const NEMtx33 singular = Make(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // The result depends on what r held before the call, so r is given known contents, and their
    // transpose comes out.
    r = Make(1, 2, 3, 4, 5, 6, 7, 8, 9);
    NEMtx33InvTranspose(&r, &singular);
    ExpectMtx(r, Make(1, 4, 7, 2, 5, 8, 3, 6, 9));
}

TEST(NEMtx33RowsAndColumns, SetAndGet)
{
    NEMtx33 m = Make(9, 9, 9, 9, 9, 9, 9, 9, 9);
    const NEVec2 v = {1, 2};
    NEMtx33SetCol(&m, 0, &v);
    NEMtx33SetCol(&m, 2, &v);
    // A two-component vector fills the first two rows; the third gets 0 in column 0 but 1 in
    // column 2, as for a direction and a translation.
    ExpectMtx(m, Make(1, 9, 1, 2, 9, 2, 0, 9, 1));
    NEMtx33SetRow(&m, 1, &v);
    NEMtx33SetRow(&m, 2, &v);
    // Rows follow the same pattern: the third element is 0 in row 1 and 1 in row 2.
    ExpectMtx(m, Make(1, 9, 1, 1, 2, 0, 1, 2, 1));
    NEVec2 r;
    // Reading back drops the third element, here the 1 at the bottom of the translation column.
    NEMtx33GetCol(&r, &kAffine, 2);
    EXPECT_FLOAT_EQ(r.x, 5.0f);
    EXPECT_FLOAT_EQ(r.y, -2.0f);
    NEMtx33GetRow(&r, &kAffine, 1);
    EXPECT_FLOAT_EQ(r.x, 1.0f);
    EXPECT_FLOAT_EQ(r.y, 3.0f);
}

TEST(NEMtx33MultVec, PointsAndDirections)
{
    const NEVec2 v[] = {{1, 1}, {0, 0}, {-2, 3}};
    NEVec2 points[3];
    NEVec2 directions[3];
    EXPECT_EQ(NEMtx33MultVecArray(points, &kAffine, v, 3), points);
    EXPECT_EQ(NEMtx33MultVecArraySR(directions, &kAffine, v, 3), directions);
    // The point (1, 1) gives 2 - 1 + 5 = 6 and 1 + 3 - 2 = 2. The SR variant leaves out the
    // translation (5, -2), giving (1, 4).
    const NEVec2 expectedPoints[] = {{6, 2}, {5, -2}, {-2, 5}};
    const NEVec2 expectedDirections[] = {{1, 4}, {0, 0}, {-7, 7}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(points[i].x, expectedPoints[i].x) << i;
        EXPECT_FLOAT_EQ(points[i].y, expectedPoints[i].y) << i;
        EXPECT_FLOAT_EQ(directions[i].x, expectedDirections[i].x) << i;
        EXPECT_FLOAT_EQ(directions[i].y, expectedDirections[i].y) << i;
    }
    NEVec2 inPlace = {1, 1};
    // Both results need the old x and y, so x must not be stored before y has been computed.
    NEMtx33MultVec(&inPlace, &kAffine, &inPlace);
    EXPECT_FLOAT_EQ(inPlace.x, 6.0f);
    EXPECT_FLOAT_EQ(inPlace.y, 2.0f);
}

TEST(NEMtx33Orthogonalize, RestoresARotation)
{
    // A rotation by 30 degrees whose axes drifted in length and angle.
    NEMtx33 m;
    NEMtx33Rot(&m, 0.5235988f);
    NEMtx33 drifted = m;
    // Scaling the whole first column by 1.1 changes its length but not its direction, while the
    // change to a single element of the second column also tilts that axis.
    drifted.m[0][0] *= 1.1f;
    drifted.m[1][0] *= 1.1f;
    drifted.m[0][1] += 0.05f;
    // Translation is no part of the repair and has to come through unchanged.
    drifted.m[0][2] = 7.0f;
    NEMtx33 r;
    NEMtx33Orthogonalize(&r, &drifted);
    NEMtx33 expected = m;
    expected.m[0][2] = 7.0f;
    // The x axis keeps its direction; the y axis becomes perpendicular to it.
    ExpectMtx(r, expected, 1e-5f);
    // A collapsed axis cannot be repaired: the matrix is copied unchanged.
    const NEMtx33 collapsed = Make(0, 1, 2, 0, 1, 3, 0, 0, 1);
    // The first column is (0, 0), which has no direction to rebuild the axes from.
    NEMtx33Orthogonalize(&r, &collapsed);
    ExpectMtx(r, collapsed, 0.0f);
}
} // namespace
