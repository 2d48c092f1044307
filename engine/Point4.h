#pragma once

#include "engine/NEExport.h"
#include "engine/Vector4.h"

// A position in homogeneous coordinates: four float components, w usually 1.
// Shares the memory layout of Vector4.
struct NE_API Point4
{
    float x, y, z, w;

    // The origin (0, 0, 0, 1).
    Point4();
    // A point from its four components.
    Point4(float xx, float yy, float zz, float ww = 1.0f);

    // All four components negated, w included.
    Point4 operator-() const;
    // The point moved by v (all four components; w stays 1 for a vector with w = 0).
    Point4 operator+(const Vector4& v) const;
    // The point moved back by v (all four components).
    Point4 operator-(const Vector4& v) const;
    // The vector from rhs to this point (w becomes 0 for two ordinary points).
    Vector4 operator-(const Point4& rhs) const;

    // Moves the point by v in place.
    Point4& operator+=(const Vector4& v);
    // Moves the point back by v in place.
    Point4& operator-=(const Vector4& v);

    // True when all four components differ by less than the engine tolerance.
    bool operator==(const Point4& rhs) const;
    // True when any component differs by the engine tolerance or more.
    bool operator!=(const Point4& rhs) const;

    // Resets to the origin (0, 0, 0, 1).
    void Zero();
    // Writes the four components to standard output.
    void Print() const;
};
