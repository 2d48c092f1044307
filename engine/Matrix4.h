#pragma once

#include "engine/NEExport.h"
#include "engine/Point4.h"
#include "engine/Vector4.h"

// A 4x4 float matrix, row-major (m[row][column]), acting on column vectors:
// the translation lives in the last column.
struct NE_API Matrix4
{
    float m[4][4];

    // The zero matrix.
    Matrix4();
    // A matrix from 16 floats given row by row.
    Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
            float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33);

    // M times the vector v (all four components, so w = 0 ignores the translation).
    Vector4 operator*(const Vector4& v) const;
    // M times the point p (all four components, so w = 1 applies the translation).
    Point4 operator*(const Point4& p) const;
    // Element-wise sum.
    Matrix4 operator+(const Matrix4& rhs) const;
    // Element-wise difference.
    Matrix4 operator-(const Matrix4& rhs) const;
    // Matrix product this x rhs (rhs is applied first).
    Matrix4 operator*(const Matrix4& rhs) const;
    // Every element times s.
    Matrix4 operator*(float s) const;
    // Every element times 1 / s.
    Matrix4 operator/(float s) const;

    // Adds rhs in place (rhs may be this matrix).
    Matrix4& operator+=(const Matrix4& rhs);
    // Subtracts rhs in place (rhs may be this matrix).
    Matrix4& operator-=(const Matrix4& rhs);
    // Multiplies by rhs on the right in place (rhs may be this matrix).
    Matrix4& operator*=(const Matrix4& rhs);
    // Scales every element by s in place.
    Matrix4& operator*=(float s);
    // Scales every element by 1 / s in place.
    Matrix4& operator/=(float s);

    // True when all 16 elements differ by less than the engine tolerance.
    bool operator==(const Matrix4& rhs) const;
    // True when any element differs by the engine tolerance or more.
    bool operator!=(const Matrix4& rhs) const;

    // Sets every element to 0.
    void Zero();
    // Sets the identity.
    void Identity();
    // Writes the four rows to standard output between two dashed lines.
    void Print() const;
};

// Builders of the graphics core's view matrix.

// The identity with the translation column set to (v.x, v.y, v.z).
NE_API Matrix4 BuildTranslation(const Vector4& v);
// The identity with columns 0, 1, 2 replaced by r, u, f; each is normalised in place first
// unless its length is below the engine tolerance.
NE_API Matrix4 BuildBasis(Vector4& r, Vector4& u, Vector4& f);
// The transposed matrix.
NE_API Matrix4 Transpose(const Matrix4& a);
// The view matrix of a camera at eye looking toward target, with up as its vertical axis:
// the eye moves to the origin and looks along -z.
NE_API Matrix4 LookAt(const Vector4& eye, const Vector4& target, const Vector4& up);
