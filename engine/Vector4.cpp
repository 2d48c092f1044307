/*
 * Arithmetic on four-float vectors, where the compound operators assign the result of the binary
 * ones and division goes through multiplication. Length, LengthSq and Normalize count w, while Dot
 * and Cross leave it out. The two groups therefore agree only for vectors whose w is 0.
 */
#include "engine/Vector4.h"

#include "engine/NEMath.h"

#include <cmath>
#include <cstdio>

Vector4::Vector4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}

Vector4::Vector4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

Vector4 Vector4::operator-() const
{
    return Vector4(-x, -y, -z, -w);
}

Vector4 Vector4::operator+(const Vector4& rhs) const
{
    return Vector4(x + rhs.x, y + rhs.y, z + rhs.z, w + rhs.w);
}

Vector4 Vector4::operator-(const Vector4& rhs) const
{
    return Vector4(x - rhs.x, y - rhs.y, z - rhs.z, w - rhs.w);
}

Vector4 Vector4::operator*(float s) const
{
    return Vector4(x * s, y * s, z * s, w * s);
}

Vector4 Vector4::operator/(float s) const
{
    // A zero s makes the reciprocal infinite: nonzero components become infinite and zero ones
    // NaN.
    return *this * (1.0f / s);
}

Vector4& Vector4::operator+=(const Vector4& rhs)
{
    // The sum is complete before the assignment, so v += v doubles v correctly.
    return *this = *this + rhs;
}

Vector4& Vector4::operator-=(const Vector4& rhs)
{
    return *this = *this - rhs;
}

Vector4& Vector4::operator*=(float s)
{
    return *this = *this * s;
}

Vector4& Vector4::operator/=(float s)
{
    return *this = *this / s;
}

bool Vector4::operator==(const Vector4& rhs) const
{
    return NEIsNear(x, rhs.x) && NEIsNear(y, rhs.y) && NEIsNear(z, rhs.z) && NEIsNear(w, rhs.w);
}

bool Vector4::operator!=(const Vector4& rhs) const
{
    return !(*this == rhs);
}

float Vector4::Dot(const Vector4& rhs) const
{
    // For (1, 2, 2, 1), the dot product with itself is 9, but LengthSq gives 10.
    return x * rhs.x + y * rhs.y + z * rhs.z;
}

Vector4 Vector4::Cross(const Vector4& rhs) const
{
    return Vector4(y * rhs.z - z * rhs.y, z * rhs.x - x * rhs.z, x * rhs.y - y * rhs.x, 0.0f);
}

float Vector4::Length() const
{
    return static_cast<float>(std::sqrt(double(LengthSq())));
}

float Vector4::LengthSq() const
{
    return x * x + y * y + z * z + w * w;
}

void Vector4::Normalize()
{
    // Taken once, before any component changes: (3, 0, 4, 0) has length 5 and becomes (0.6, 0,
    // 0.8, 0).
    const float length = Length();
    if (NEIsNear(length, 0.0f))
    {
        return;
    }
    // A true division per component, unlike operator/ with its reciprocal.
    x /= length;
    y /= length;
    z /= length;
    w /= length;
}

void Vector4::Zero()
{
    *this = Vector4();
}

void Vector4::Print() const
{
    std::printf("%5.3f, %5.3f, %5.3f, %5.3f\n", x, y, z, w);
}
