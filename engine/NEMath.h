#pragma once

#include "engine/NEExport.h"

// Scalar helpers of the engine's 2D math: angle conversion, trigonometry, powers of two,
// clamping and wrapping. Single precision unless a function says otherwise.

// Tolerance under which two floats, or a length and zero, count as equal.
inline constexpr float NE_EPSILON = 0.00001f;

// True when a and b differ by strictly less than NE_EPSILON.
inline bool NEIsNear(float a, float b)
{
    return a - b < NE_EPSILON && b - a < NE_EPSILON;
}

// Converts degrees to radians (x times the single-precision value of pi/180).
NE_API float NEDegToRad(float x);
// Converts radians to degrees (x times 57.295784).
NE_API float NERadToDeg(float x);

// Sine of an angle in radians, computed in double precision.
NE_API float NESin(float angle);
// Cosine of an angle in radians, computed in double precision.
NE_API float NECos(float angle);
// Tangent of an angle in radians, computed in double precision.
NE_API float NETan(float angle);
// Arc sine in radians, computed in double precision.
NE_API float NEASin(float x);
// Arc cosine in radians, computed in double precision.
NE_API float NEACos(float x);
// Arc tangent in radians, computed in double precision.
NE_API float NEATan(float x);

// 1 when x is a power of two (x != 0 and x & (x - 1) == 0), else 0.
NE_API int NEIsPowOf2(int x);
// The smallest power of two strictly greater than x; 0 when x is 2^31 or more.
NE_API unsigned NENextPowOf2(unsigned x);
// floor(log2 x); 0 for x = 0 and x = 1.
NE_API unsigned NELogBase2(unsigned x);

// lo when x < lo, else hi when x > hi, else x (the lower bound is tested first).
NE_API float NEClamp(float x, float lo, float hi);
// Brings x back into [lo, hi] with one shift by the range width; a value further out stays out.
NE_API float NEWrap(float x, float lo, float hi);
// The smaller of a and b (b when they are equal).
NE_API float NEMin(float a, float b);
// The larger of a and b (a when they are equal).
NE_API float NEMax(float a, float b);
// 1 when lo <= x <= hi, else 0 (also 0 for NaN).
NE_API int NEInRange(float x, float lo, float hi);
