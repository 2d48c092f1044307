#include "entity/LevelRanges.h"

#include "entity/EntityHost.h"

#include <map>

namespace
{
// Positions and offsets: far beyond any level, near enough that a float still places an
// object to a sixteenth of a pixel.
constexpr float kFarthest = 1000000.0f;
// Sizes, radii and lengths: a graphic or mask larger than this is more than the game draws.
constexpr float kLargestSize = 65536.0f;
// Angles in radians: sixteen turns either way, where sine and cosine are still exact.
constexpr float kWidestAngle = 100.0f;
// Texture repetitions across a mesh.
constexpr float kMostTiles = 4096.0f;
// Texture scrolling, in texture widths per second.
constexpr float kFastestScroll = 100.0f;
// Walking and patrol speeds, in pixels per second: a screen width in a few frames.
constexpr float kFastestSpeed = 10000.0f;
// Seconds between damage ticks: an hour.
constexpr float kLongestInterval = 3600.0f;
// Damage, healing and door numbers.
constexpr int kLargestCount = 1000000;
// Font sizes of "Text" graphics, in points.
constexpr int kLargestFontSize = 512;

constexpr FloatRange kPosition{-kFarthest, kFarthest};
constexpr FloatRange kSize{0.0f, kLargestSize};

const std::map<std::string, FloatRange, std::less<>>& NumberRanges()
{
    static const std::map<std::string, FloatRange, std::less<>> ranges = {
        {"x", kPosition},
        {"y", kPosition},
        {"endpos.x", kPosition},
        {"endpos.y", kPosition},
        {"pushVectorX", kPosition},
        {"pushVectorY", kPosition},
        {"width", kSize},
        {"height", kSize},
        {"radius", kSize},
        {"interactionRadius", kSize},
        {"detectionRadius", kSize},
        {"vectorMagnitudeMultiplier", kSize},
        {"angle", {-kWidestAngle, kWidestAngle}},
        {"tileX", {0.0f, kMostTiles}},
        {"tileY", {0.0f, kMostTiles}},
        {"scrollX", {-kFastestScroll, kFastestScroll}},
        {"scrollY", {-kFastestScroll, kFastestScroll}},
        {"speed", {0.0f, kFastestSpeed}},
        {"dmgIntervalTime", {0.0f, kLongestInterval}},
    };
    return ranges;
}

const std::map<std::string, IntRange, std::less<>>& IntegerRanges()
{
    static const std::map<std::string, IntRange, std::less<>> ranges = {
        // Layers above the top one are never drawn.
        {"layer", {0, EntityHost::kDefaultTopLayer}},
        // Negative damage heals.
        {"dmgOnHit", {-kLargestCount, kLargestCount}},
        {"targetDoor", {0, kLargestCount}},
        {"doorNum", {0, kLargestCount}},
        {"size", {1, kLargestFontSize}},
    };
    return ranges;
}
} // namespace

FloatRange LevelNumberRange(const std::string& parameter)
{
    const auto found = NumberRanges().find(parameter);
    return found == NumberRanges().end() ? kAnyFloat : found->second;
}

IntRange LevelIntegerRange(const std::string& parameter)
{
    const auto found = IntegerRanges().find(parameter);
    return found == IntegerRanges().end() ? kAnyInt : found->second;
}

bool IsLevelIntegerParameter(const std::string& parameter)
{
    return IntegerRanges().contains(parameter);
}

bool IsLevelNumberParameter(const std::string& parameter)
{
    return NumberRanges().contains(parameter);
}
