/*
 * Implements a homogeneous point whose default is the origin with w = 1. Offsetting by a Vector4
 * gives a point again, while subtracting two points gives a Vector4, so two points with w = 1
 * differ by a vector with w = 0.
 */
#include "engine/Point4.h"

#include "engine/NEMath.h"

#include <cstdio>

static_assert(sizeof(Point4) == sizeof(Vector4), "Point4 and Vector4 share one layout");

Point4::Point4() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}

Point4::Point4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

Point4 Point4::operator-() const
{
    return Point4(-x, -y, -z, -w);
}

Point4 Point4::operator+(const Vector4& v) const
{
    return Point4(x + v.x, y + v.y, z + v.z, w + v.w);
}

Point4 Point4::operator-(const Vector4& v) const
{
    return Point4(x - v.x, y - v.y, z - v.z, w - v.w);
}

Vector4 Point4::operator-(const Point4& rhs) const
{
    return Vector4(x - rhs.x, y - rhs.y, z - rhs.z, w - rhs.w);
}

Point4& Point4::operator+=(const Vector4& v)
{
    return *this = *this + v;
}

Point4& Point4::operator-=(const Vector4& v)
{
    return *this = *this - v;
}

// Compares component by component, w included and without dividing by it.
bool Point4::operator==(const Point4& rhs) const
{
    return NEIsNear(x, rhs.x) && NEIsNear(y, rhs.y) && NEIsNear(z, rhs.z) && NEIsNear(w, rhs.w);
}

bool Point4::operator!=(const Point4& rhs) const
{
    return !(*this == rhs);
}

// Restores the default point, so w becomes 1, not 0.
void Point4::Zero()
{
    *this = Point4();
}

void Point4::Print() const
{
    std::printf("%5.3f, %5.3f, %5.3f, %5.3f\n", x, y, z, w);
}
