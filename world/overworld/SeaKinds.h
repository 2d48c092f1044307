#pragma once

#include "world/common/ElementKind.h"

#include <span>

// The builders of the sea's loader.
enum class SeaBuild
{
    // The water under everything.
    kWater,
    kIsland,
    kShip,
    // A reef, a mark or seaweed; its flags and damage come from the level.
    kObstacle,
    // The storm wall: an obstacle whose places give the sea's bounds.
    kBoundary,
    // A lesson sign: its flags come from the level, it never hurts.
    kSign,
    kCurrent,
    // A pirate or the boss: a patrolling enemy ship.
    kEnemy,
};

using SeaKind = ElementKind<SeaBuild>;

// The player's ship and the boss ship, without which the sea's loader stops.
inline constexpr RequiredElement kSeaShip{"Ship", "the sea has no player's ship"};
inline constexpr RequiredElement kSeaBossShip{"BossShip", "the sea has no boss ship"};
inline constexpr RequiredElement kSeaRequiredElements[] = {kSeaShip, kSeaBossShip};

// Every kind of element of a sea level.
std::span<const SeaKind> SeaKinds();
// The sea's row named name, or null.
const SeaKind* FindSeaKind(const std::string& name);
// The number parameters, besides the place and the layer, that the builder reads.
std::span<const RequiredNumber> SeaRequiredNumbers(SeaBuild build);
