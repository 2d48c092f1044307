#include "voyage/Pilot.h"

#include "engine/NEKeys.h"

#include <cmath>

namespace
{
constexpr float kPi = 3.14159265f;
// The bow within this many radians of the target: no more turning.
constexpr float kOnCourse = 0.08f;
// The bow within this many radians: full sail.
constexpr float kUnderSail = 0.6f;
// Closer than this to a waypoint, the ship sails only when its speed is below kSlowSpeed,
// so that it does not overshoot a turn of the route.
constexpr float kCloseIn = 140.0f;
constexpr float kSlowSpeed = 150.0f;
// The captain walks along an axis while the target lies more than this share of the
// distance along it (so diagonals use two keys).
constexpr float kWalkAxisShare = 0.38f;
} // namespace

float WrapAngle(float angle)
{
    angle = std::fmod(angle + kPi, 2.0f * kPi);
    if (angle < 0.0f)
    {
        angle += 2.0f * kPi;
    }
    return angle - kPi;
}

HeldKeys HelmKeys(NEVec2 position, float heading, float speed, NEVec2 target)
{
    const float dx = target.x - position.x;
    const float dy = target.y - position.y;
    const float distance = std::hypot(dx, dy);
    // Screen y grows downwards, the heading anticlockwise: the bearing negates dy.
    const float off = WrapAngle(std::atan2(-dy, dx) - heading);
    HeldKeys keys;
    if (off > kOnCourse)
    {
        keys.push_back(kNEKeyA);
    }
    else if (off < -kOnCourse)
    {
        keys.push_back(kNEKeyD);
    }
    const bool slowEnough = distance > kCloseIn || speed < kSlowSpeed;
    if (std::fabs(off) < kUnderSail && slowEnough)
    {
        keys.push_back(kNEKeyW);
    }
    return keys;
}

HeldKeys WalkKeys(NEVec2 position, NEVec2 target)
{
    const float dx = target.x - position.x;
    const float dy = target.y - position.y;
    const float distance = std::hypot(dx, dy);
    HeldKeys keys;
    if (distance < 1.0f)
    {
        return keys;
    }
    if (dx > kWalkAxisShare * distance)
    {
        keys.push_back(kNEKeyD);
    }
    else if (dx < -kWalkAxisShare * distance)
    {
        keys.push_back(kNEKeyA);
    }
    if (dy > kWalkAxisShare * distance)
    {
        keys.push_back(kNEKeyS);
    }
    else if (dy < -kWalkAxisShare * distance)
    {
        keys.push_back(kNEKeyW);
    }
    return keys;
}
