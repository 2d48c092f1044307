#include "core/GameMath.h"

#include <cmath>

int randomSeed = 0;

namespace
{
// Parameters of RandomUnit's linear congruential step.
constexpr int kRandomMultiplier = 33797;
constexpr int kRandomModulus = 2147483647;
} // namespace

double RandomUnit()
{
    // The product wraps in 32-bit two's complement; the remainder keeps the dividend's sign.
    const unsigned product =
        static_cast<unsigned>(randomSeed) * static_cast<unsigned>(kRandomMultiplier) + 1u;
    randomSeed = static_cast<int>(product) % kRandomModulus;
    return std::fabs(randomSeed / static_cast<double>(kRandomModulus));
}

double Approach(double current, double target, double step)
{
    if (target - step > current)
    {
        return current + step;
    }
    if (current > target + step)
    {
        return current - step;
    }
    return target;
}

NEVec2 NormalizeOrZero(float x, float y)
{
    if (x == 0.0f && y == 0.0f)
    {
        return {x, y};
    }
    const float length =
        static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    return {x / length, y / length};
}
