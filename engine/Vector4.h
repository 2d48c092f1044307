#pragma once

#include "engine/NEExport.h"

// A direction in homogeneous coordinates: four float components, w usually 0.
struct NE_API Vector4
{
    float x, y, z, w;

    // The zero vector.
    Vector4();
    // A vector from its four components.
    Vector4(float xx, float yy, float zz, float ww);

    // All four components negated.
    Vector4 operator-() const;
    // Component-wise sum of all four components.
    Vector4 operator+(const Vector4& rhs) const;
    // Component-wise difference of all four components.
    Vector4 operator-(const Vector4& rhs) const;
    // All four components times s.
    Vector4 operator*(float s) const;
    // All four components times 1 / s.
    Vector4 operator/(float s) const;

    // Adds rhs in place.
    Vector4& operator+=(const Vector4& rhs);
    // Subtracts rhs in place.
    Vector4& operator-=(const Vector4& rhs);
    // Scales by s in place.
    Vector4& operator*=(float s);
    // Scales by 1 / s in place.
    Vector4& operator/=(float s);

    // True when all four components differ by less than the engine tolerance.
    bool operator==(const Vector4& rhs) const;
    // True when any component differs by the engine tolerance or more.
    bool operator!=(const Vector4& rhs) const;

    // Three-component dot product (w is ignored).
    float Dot(const Vector4& rhs) const;
    // Three-component cross product; the result's w is 0.
    Vector4 Cross(const Vector4& rhs) const;
    // Four-component length, square root taken in double precision.
    float Length() const;
    // Four-component squared length.
    float LengthSq() const;
    // Divides by Length(); a vector of (near) zero length is left unchanged.
    void Normalize();
    // Sets all four components to 0.
    void Zero();
    // Writes the four components to standard output.
    void Print() const;
};
