/*
 * Implements 2D vector arithmetic in which results are handed by value to NEVec2Set. Both
 * components are therefore computed before either is written, which is what lets the output be one
 * of the inputs. Projection builds on normalization and the dot product, and length and distance
 * build on their squared forms. Pointers are dereferenced directly, so they must not be null.
 */
#include "engine/NEVec2.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
constexpr std::uint32_t kSignBit = 0x80000000u;

// Toggles only the top bit, so the magnitude bits stay exactly as they were, even for infinity.
float FlipSign(float value)
{
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) ^ kSignBit);
}
} // namespace

NEVec2* NEVec2Zero(NEVec2* r)
{
    return NEVec2Set(r, 0.0f, 0.0f);
}

NEVec2* NEVec2Set(NEVec2* r, float x, float y)
{
    r->x = x;
    r->y = y;
    return r;
}

NEVec2* NEVec2Neg(NEVec2* r, const NEVec2* a)
{
    return NEVec2Set(r, FlipSign(a->x), FlipSign(a->y));
}

NEVec2* NEVec2Add(NEVec2* r, const NEVec2* a, const NEVec2* b)
{
    return NEVec2Set(r, a->x + b->x, a->y + b->y);
}

NEVec2* NEVec2Sub(NEVec2* r, const NEVec2* a, const NEVec2* b)
{
    return NEVec2Set(r, a->x - b->x, a->y - b->y);
}

NEVec2* NEVec2Scale(NEVec2* r, const NEVec2* a, float s)
{
    return NEVec2Set(r, a->x * s, a->y * s);
}

NEVec2* NEVec2ScaleAdd(NEVec2* r, const NEVec2* a, const NEVec2* b, float s)
{
    return NEVec2Set(r, a->x * s + b->x, a->y * s + b->y);
}

NEVec2* NEVec2ScaleSub(NEVec2* r, const NEVec2* a, const NEVec2* b, float s)
{
    return NEVec2Set(r, a->x * s - b->x, a->y * s - b->y);
}

NEVec2* NEVec2Normalize(NEVec2* r, const NEVec2* a)
{
    // For (3, 4) the length is 5 and k is 0.2, giving about (0.6, 0.8).
    const float k = 1.0f / std::sqrt(a->x * a->x + a->y * a->y);
    return NEVec2Set(r, a->x * k, a->y * k);
}

NEVec2* NEVec2Project(NEVec2* r, const NEVec2* a, const NEVec2* b)
{
    // The unit vector needs a local because a is read again for the dot product, and r may be a.
    // With a = (3, 4) and b = (2, 0), n is (1, 0), the dot product is 3 and r becomes (3, 0). The
    // length of b cancels out, but it must not be zero.
    NEVec2 n;
    NEVec2Normalize(&n, b);
    return NEVec2Scale(r, &n, NEVec2DotProduct(a, &n));
}

NEVec2* NEVec2ProjectPerp(NEVec2* r, const NEVec2* a, const NEVec2* b)
{
    // The projection goes to a local first, so r may be a as well.
    NEVec2 projection;
    NEVec2Project(&projection, a, b);
    return NEVec2Sub(r, a, &projection);
}

NEVec2* NEVec2Lerp(NEVec2* r, const NEVec2* a, const NEVec2* b, float t)
{
    // Values of t outside 0 to 1 extrapolate: from 10 to 20, t = 1.5 gives 25.
    return NEVec2Set(r, (b->x - a->x) * t + a->x, (b->y - a->y) * t + a->y);
}

float NEVec2Length(const NEVec2* a)
{
    return std::sqrt(NEVec2SquareLength(a));
}

float NEVec2SquareLength(const NEVec2* a)
{
    return a->x * a->x + a->y * a->y;
}

float NEVec2Distance(const NEVec2* a, const NEVec2* b)
{
    return static_cast<float>(std::sqrt(double(NEVec2SquareDistance(a, b))));
}

float NEVec2SquareDistance(const NEVec2* a, const NEVec2* b)
{
    const float dx = a->x - b->x;
    const float dy = a->y - b->y;
    return dy * dy + dx * dx;
}

float NEVec2DotProduct(const NEVec2* a, const NEVec2* b)
{
    return a->x * b->x + a->y * b->y;
}

float NEVec2CrossProductMag(const NEVec2* a, const NEVec2* b)
{
    return a->x * b->y - a->y * b->x;
}

NEVec2* NEVec2FromAngle(NEVec2* r, float angle)
{
    const double radians = angle;
    return NEVec2Set(r, static_cast<float>(std::cos(radians)),
                     static_cast<float>(std::sin(radians)));
}

int NEVec2Test(int a, int b)
{
    return a + b;
}
