/*
 * Implements the arithmetic of a 4x4 matrix and the builders that combine into a camera's view
 * matrix. The element-wise operators share one helper that takes the operation as a lambda, and
 * the compound and scalar forms are built on the plain ones, so a change to a basic operator
 * reaches them too. LookAt is the end of the chain: it derives three axes, has BuildBasis set them
 * as columns, transposes the result and multiplies it by a translation.
 */
#include "engine/Matrix4.h"

#include "engine/NEMath.h"

#include <cstdio>

namespace
{
constexpr int kSize = 4;

// Applies op to every element of a and b, writing into a fresh matrix.
template <typename Op> Matrix4 ElementWise(const Matrix4& a, const Matrix4& b, Op op)
{
    Matrix4 result;
    for (int row = 0; row < kSize; ++row)
    {
        for (int col = 0; col < kSize; ++col)
        {
            result.m[row][col] = op(a.m[row][col], b.m[row][col]);
        }
    }
    return result;
}
} // namespace

// The empty braces zero all the elements, which Zero relies on.
Matrix4::Matrix4() : m{} {}

Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                 float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                 float m32, float m33)
    : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}}
{
}

Vector4 Matrix4::operator*(const Vector4& v) const
{
    return Vector4(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
                   m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
                   m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
                   m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w);
}

Point4 Matrix4::operator*(const Point4& p) const
{
    // Goes through the vector overload, so w is carried along as computed and x, y and z are not
    // divided by it.
    const Vector4 r = *this * Vector4(p.x, p.y, p.z, p.w);
    return Point4(r.x, r.y, r.z, r.w);
}

Matrix4 Matrix4::operator+(const Matrix4& rhs) const
{
    return ElementWise(*this, rhs, [](float a, float b) { return a + b; });
}

Matrix4 Matrix4::operator-(const Matrix4& rhs) const
{
    return ElementWise(*this, rhs, [](float a, float b) { return a - b; });
}

Matrix4 Matrix4::operator*(const Matrix4& rhs) const
{
    // A separate result keeps both operands intact while they are read: each element needs a whole
    // row of this matrix and a whole column of rhs.
    Matrix4 result;
    for (int row = 0; row < kSize; ++row)
    {
        for (int col = 0; col < kSize; ++col)
        {
            float sum = 0.0f;
            for (int k = 0; k < kSize; ++k)
            {
                sum += m[row][k] * rhs.m[k][col];
            }
            result.m[row][col] = sum;
        }
    }
    return result;
}

Matrix4 Matrix4::operator*(float s) const
{
    // The helper wants two matrices, so this one is passed twice and the lambda ignores the second
    // value.
    return ElementWise(*this, *this, [s](float a, float) { return a * s; });
}

Matrix4 Matrix4::operator/(float s) const
{
    // Multiplies by the reciprocal, so the last digit may differ from a true division. With s = 0
    // the factor is infinite, and elements that are 0 become NaN.
    return *this * (1.0f / s);
}

// The compound forms build the result in a temporary first, so rhs may alias this matrix.
Matrix4& Matrix4::operator+=(const Matrix4& rhs)
{
    return *this = *this + rhs;
}

Matrix4& Matrix4::operator-=(const Matrix4& rhs)
{
    return *this = *this - rhs;
}

Matrix4& Matrix4::operator*=(const Matrix4& rhs)
{
    return *this = *this * rhs;
}

Matrix4& Matrix4::operator*=(float s)
{
    return *this = *this * s;
}

Matrix4& Matrix4::operator/=(float s)
{
    return *this = *this / s;
}

bool Matrix4::operator==(const Matrix4& rhs) const
{
    for (int row = 0; row < kSize; ++row)
    {
        for (int col = 0; col < kSize; ++col)
        {
            // Nearness is judged element by element, so equality does not carry over: a may equal
            // b and b equal c while a and c differ.
            if (!NEIsNear(m[row][col], rhs.m[row][col]))
            {
                return false;
            }
        }
    }
    return true;
}

bool Matrix4::operator!=(const Matrix4& rhs) const
{
    return !(*this == rhs);
}

void Matrix4::Zero()
{
    *this = Matrix4();
}

void Matrix4::Identity()
{
    // Clears the old values first, because the loop touches only the diagonal.
    Zero();
    for (int i = 0; i < kSize; ++i)
    {
        m[i][i] = 1.0f;
    }
}

void Matrix4::Print() const
{
    std::printf("--------------------------\n");
    for (const auto& row : m)
    {
        std::printf("%5.3f %5.3f %5.3f %5.3f\n", row[0], row[1], row[2], row[3]);
    }
    std::printf("--------------------------\n");
}

Matrix4 BuildTranslation(const Vector4& v)
{
    Matrix4 result;
    result.Identity();
    // v.w is not used. With v = (5, 0, 0), the point (1, 2, 3, 1) gets x = 1 * 1 + 5 * 1 = 6,
    // while with w = 0 its x stays 1.
    result.m[0][3] = v.x;
    result.m[1][3] = v.y;
    result.m[2][3] = v.z;
    return result;
}

Matrix4 BuildBasis(Vector4& r, Vector4& u, Vector4& f)
{
    r.Normalize();
    u.Normalize();
    f.Normalize();
    Matrix4 result;
    result.Identity();
    // Pointers to the arguments, taken after they were normalised, let one loop fill the three
    // columns; the last row and column keep their identity values.
    const Vector4* columns[] = {&r, &u, &f};
    for (int col = 0; col < 3; ++col)
    {
        result.m[0][col] = columns[col]->x;
        result.m[1][col] = columns[col]->y;
        result.m[2][col] = columns[col]->z;
    }
    return result;
}

Matrix4 Transpose(const Matrix4& a)
{
    Matrix4 result;
    for (int row = 0; row < kSize; ++row)
    {
        for (int col = 0; col < kSize; ++col)
        {
            result.m[row][col] = a.m[col][row];
        }
    }
    return result;
}

Matrix4 LookAt(const Vector4& eye, const Vector4& target, const Vector4& up)
{
    // Forward points from the target back to the eye; the camera looks along -forward.
    Vector4 forward = eye - target;
    forward.Normalize();
    // Works on a copy because BuildBasis normalises its arguments in place, and up is the caller's
    // constant.
    Vector4 upAxis = up;
    upAxis.Normalize();
    // The order matters: up (0, 1, 0) crossed with forward (0, 0, 1) gives (1, 0, 0), while
    // swapping them would mirror the view.
    Vector4 right = upAxis.Cross(forward);
    right.Normalize();
    // The translation is on the right, so it acts first. Transposing stands in for inverting the
    // basis, which holds only for perpendicular unit axes, so up must be at right angles to the
    // viewing direction. For an eye at (0, 0, 5), a target at the origin and up (0, 1, 0), the
    // basis is the identity and the target lands at z = -5, in front of the camera.
    return Transpose(BuildBasis(right, upAxis, forward)) * BuildTranslation(-eye);
}
