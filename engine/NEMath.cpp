/*
 * Implements stateless scalar helpers, each working only on its arguments. The trigonometric ones
 * widen to double for the library call and round the result back to float, while the rest use
 * plain comparisons, products or bit operations.
 */
#include "engine/NEMath.h"

#include <cmath>

namespace
{
// Single-precision pi/180 and the engine's degrees-per-radian constant.
constexpr float kDegToRad = 0.017453292f;
// Slightly above 180/pi, so a trip to radians and back need not restore the exact value.
constexpr float kRadToDeg = 57.295784f;
} // namespace

float NEDegToRad(float x)
{
    return x * kDegToRad;
}

float NERadToDeg(float x)
{
    return x * kRadToDeg;
}

float NESin(float angle)
{
    return static_cast<float>(std::sin(double(angle)));
}

float NECos(float angle)
{
    return static_cast<float>(std::cos(double(angle)));
}

float NETan(float angle)
{
    return static_cast<float>(std::tan(double(angle)));
}

float NEASin(float x)
{
    return static_cast<float>(std::asin(double(x)));
}

float NEACos(float x)
{
    return static_cast<float>(std::acos(double(x)));
}

float NEATan(float x)
{
    return static_cast<float>(std::atan(double(x)));
}

int NEIsPowOf2(int x)
{
    // Unsigned arithmetic keeps x - 1 defined for the lowest int.
    const unsigned bits = static_cast<unsigned>(x);
    // Removing the lowest set bit leaves 0 only for a single bit: 8 & 7 is 0, 6 & 5 is 4.
    return (bits != 0 && (bits & (bits - 1)) == 0) ? 1 : 0;
}

unsigned NENextPowOf2(unsigned x)
{
    // Smear the highest set bit into every lower bit, then step past it.
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    // 5 smears to 7 and gives 8; 8 smears to 15 and gives 16; 0 gives 1.
    return x + 1;
}

unsigned NELogBase2(unsigned x)
{
    unsigned shifts = 0;
    // For 10 the loop sees 5, 2 and 1, giving 3.
    for (x >>= 1; x != 0; x >>= 1)
    {
        ++shifts;
    }
    return shifts;
}

float NEClamp(float x, float lo, float hi)
{
    if (lo > x)
    {
        return lo;
    }
    if (x > hi)
    {
        return hi;
    }
    return x;
}

float NEWrap(float x, float lo, float hi)
{
    const float range = hi - lo;
    if (x < lo)
    {
        // In 0 to 360, -10 becomes 350.
        return x + range;
    }
    if (x > hi)
    {
        return x - range;
    }
    return x;
}

float NEMin(float a, float b)
{
    return a < b ? a : b;
}

float NEMax(float a, float b)
{
    return b > a ? b : a;
}

int NEInRange(float x, float lo, float hi)
{
    return (x >= lo && x <= hi) ? 1 : 0;
}
