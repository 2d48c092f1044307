/*
 * Exercises the 4x4 matrix and its free builder functions: storage order, tolerant equality,
 * arithmetic, transforms of points and vectors, and the camera view. Matrices are stored by row
 * and multiply column operands from the left, so a translation sits in the last column. Most
 * checks go through the matrix's own operator==, which accepts small differences, and the
 * tolerance test pins down how small they must be.
 */
#include "engine/Matrix4.h"

#include <gtest/gtest.h>

namespace
{
// Wraps the in-place member call so that an identity matrix can be used inside an expression.
Matrix4 Identity()
{
    Matrix4 m;
    m.Identity();
    return m;
}

const Matrix4 kSample(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
const Matrix4 kOther(2, 0, 0, 1, 0, 1, 3, 0, 1, 0, 1, 0, 0, 2, 0, 1);

TEST(Matrix4, ConstructionIsRowMajor)
{
    EXPECT_FLOAT_EQ(kSample.m[0][3], 4.0f);
    EXPECT_FLOAT_EQ(kSample.m[3][0], 13.0f);
    EXPECT_FLOAT_EQ(kSample.m[1][2], 7.0f);
    EXPECT_TRUE(Matrix4() == Matrix4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Matrix4 m = kSample;
    m.Zero();
    EXPECT_TRUE(m == Matrix4());
}

TEST(Matrix4, EqualityToleranceOnEveryElement)
{
    // Where the identity holds 0, adding 1e-5f gives a difference of exactly the tolerance, and it
    // must already count as unequal.
    const struct
    {
        float delta;
        bool equal;
    } cases[] = {{9e-6f, true}, {1e-5f, false}, {-9e-6f, true}};
    for (const auto& c : cases)
    {
        for (int i = 0; i < 16; ++i)
        {
            Matrix4 near = Identity();
            near.m[i / 4][i % 4] += c.delta;
            EXPECT_EQ(near == Identity(), c.equal) << "delta " << c.delta << " at " << i;
            EXPECT_EQ(near != Identity(), !c.equal) << "delta " << c.delta << " at " << i;
        }
    }
}

TEST(Matrix4, ProductRowByColumn)
{
    // The first element is row (1, 2, 3, 4) times column (2, 0, 1, 0): 2 + 0 + 3 + 0 = 5.
    const Matrix4 expected(5, 10, 9, 5, 17, 22, 25, 13, 29, 34, 41, 21, 41, 46, 57, 29);
    EXPECT_TRUE(kSample * kOther == expected);
    EXPECT_FALSE(kOther * kSample == expected);
    EXPECT_TRUE(Identity() * kSample == kSample);
    EXPECT_TRUE(kSample * Identity() == kSample);
}

TEST(Matrix4, CompoundOperatorsMayUseThemselves)
{
    Matrix4 m = kSample;
    // Both operands are the same object here, so writing elements before all of them are read
    // would spoil the later sums.
    m *= m;
    EXPECT_TRUE(m == kSample * kSample);
    m = kSample;
    m += m;
    EXPECT_TRUE(m == kSample * 2.0f);
    m -= m;
    EXPECT_TRUE(m == Matrix4());
    m = kSample;
    m *= 3.0f;
    m /= 3.0f;
    EXPECT_TRUE(m == kSample);
    EXPECT_TRUE(kSample + kOther - kOther == kSample);
    EXPECT_TRUE(kSample / 2.0f == kSample * 0.5f);
}

TEST(Matrix4, TranslationMovesPointsNotVectors)
{
    // The offset is multiplied by w: for the point x becomes 1 + 5 * 1 = 6, for the vector 1 + 5 *
    // 0 = 1.
    const Matrix4 translate = BuildTranslation(Vector4(5, 0, 0, 0));
    const Point4 moved = translate * Point4(1, 1, 1, 1);
    EXPECT_TRUE(moved == Point4(6, 1, 1, 1));
    const Vector4 direction = translate * Vector4(1, 1, 1, 0);
    EXPECT_TRUE(direction == Vector4(1, 1, 1, 0));
    const Point4 anyPoint(-3, 7.5f, 2, 1);
    EXPECT_TRUE(Identity() * anyPoint == anyPoint);
}

TEST(Matrix4, TransposeAndBasis)
{
    EXPECT_TRUE(Transpose(kSample) ==
                Matrix4(1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16));
    Vector4 r(2, 0, 0, 0);
    Vector4 u(0, 0, 3, 0);
    Vector4 f(0, 0, 0, 0); // too short to normalise: stays zero
    // BuildBasis normalises its arguments in place, so r and u change for the caller too. The axes
    // become the first three columns, and the zero f leaves the third one empty.
    const Matrix4 basis = BuildBasis(r, u, f);
    EXPECT_TRUE(r == Vector4(1, 0, 0, 0));
    EXPECT_TRUE(u == Vector4(0, 0, 1, 0));
    EXPECT_TRUE(basis == Matrix4(1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1));
}

TEST(Matrix4, LookAtFromAboveIsATranslation)
{
    const float cx = 640.0f;
    const float cy = -360.0f;
    // Looking down -z with +y up already matches the view axes, so no rotation remains and only
    // the eye position is subtracted.
    const Matrix4 view = LookAt(Vector4(cx, cy, 60, 1), Vector4(cx, cy, 0, 1), Vector4(0, 1, 0, 0));
    EXPECT_TRUE(view == BuildTranslation(Vector4(-cx, -cy, -60, 0)));
    EXPECT_TRUE(view * Point4(cx, cy, 0, 1) == Point4(0, 0, -60, 1));
}

TEST(Matrix4, LookAtRotatesTheEyeToTheOrigin)
{
    // A camera on the +x axis looking at the origin: the world origin lies straight ahead.
    const Matrix4 view = LookAt(Vector4(10, 0, 0, 1), Vector4(0, 0, 0, 1), Vector4(0, 1, 0, 0));
    // The eye maps to the origin, and a target 10 units away lands at z = -10, since the view
    // looks along -z.
    EXPECT_TRUE(view * Point4(10, 0, 0, 1) == Point4(0, 0, 0, 1));
    EXPECT_TRUE(view * Point4(0, 0, 0, 1) == Point4(0, 0, -10, 1));
    EXPECT_TRUE(view * Vector4(0, 1, 0, 0) == Vector4(0, 1, 0, 0));
    // Facing -x with +y up, the right-hand side is world -z, which therefore becomes view +x.
    EXPECT_TRUE(view * Vector4(0, 0, -1, 0) == Vector4(1, 0, 0, 0));
}

TEST(Matrix4, PrintFormat)
{
    // Print writes to standard output, so capturing has to start before the call.
    testing::internal::CaptureStdout();
    Identity().Print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "--------------------------\n"
                                                      "1.000 0.000 0.000 0.000\n"
                                                      "0.000 1.000 0.000 0.000\n"
                                                      "0.000 0.000 1.000 0.000\n"
                                                      "0.000 0.000 0.000 1.000\n"
                                                      "--------------------------\n");
}
} // namespace
