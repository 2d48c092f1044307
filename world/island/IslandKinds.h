#pragma once

#include "world/common/ElementKind.h"

#include <span>

// The builders of the island's loader.
enum class IslandBuild
{
    // The water round the island: drawn, never in the way.
    kWater,
    // The island's own ground.
    kGround,
    // An obstacle whose flags and damage come from the level (trees, walls, pickups...).
    kObstacle,
    // An obstacle whose passage the table gives, doing nothing (ground patches, rocks).
    kFixed,
    // A rune that opens a door, and one spent.
    kRune,
    kSpentRune,
    // A closed door a rune opens, and an open one.
    kDoor,
    kOpenDoor,
    // The treasure: walked over and taken.
    kPrize,
    kRapid,
    kMinion,
    kPlayer,
    // A lesson sign.
    kSign,
};

using IslandKind = ElementKind<IslandBuild>;

// The walker's start, without which an island's loader stops.
inline constexpr RequiredElement kIslandPlayer{"Player",
                                               "the level has no \"Player\" element to start from"};
inline constexpr RequiredElement kIslandRequiredElements[] = {kIslandPlayer};

// Every kind of element of an island level.
std::span<const IslandKind> IslandKinds();
// The island's row named name, or null.
const IslandKind* FindIslandKind(const std::string& name);
// The number parameters, besides the place and the layer, that the builder reads.
std::span<const RequiredNumber> IslandRequiredNumbers(IslandBuild build);
