#pragma once

#include "world/island/IslandKinds.h"

#include <memory>
#include <string>

class IslandObstacle;
class IslandScene;
class LevelElement;

// Builds an island scene's player, minions and everything else from the elements of its
// level file, each kind by its row of the island's table; elements of unknown kinds are
// skipped with a warning.
class IslandLevelLoader
{
public:
    // A loader filling the lists of island.
    explicit IslandLevelLoader(IslandScene& island);

    // Reads the level at path and builds its elements in file order. A missing or
    // unreadable file, and a level without exactly one "Player", stop the game.
    void Build(const std::string& path);

private:
    IslandScene& island;

    // Builds one element as its kind's builder does.
    void BuildElement(const LevelElement& element, const IslandKind& kind);
    // The tiled water around the island: drawn, never in the way.
    void MakeSea(const LevelElement& element, const IslandKind& kind);
    // The island's own ground, blocking or walkable as the level says.
    void MakeGround(const LevelElement& element, const IslandKind& kind);
    // An obstacle whose flags and damage come from the level (trees, walls, pickups...).
    void MakeConfiguredObstacle(const LevelElement& element, const IslandKind& kind);
    // An obstacle named name that blocks or lets the player through as its kind says and
    // does no damage (ground patches, rocks, runes and doors).
    IslandObstacle* MakeFixedObstacle(const LevelElement& element, const IslandKind& kind,
                                      const char* name);
    // A closed door, entered in the door registry under its number.
    void MakeDoor(const LevelElement& element, const IslandKind& kind);
    // The treasure: walked over and taken.
    void MakePrize(const LevelElement& element, const IslandKind& kind);
    void MakeRapid(const LevelElement& element, const IslandKind& kind);
    void MakeMinion(const LevelElement& element, const IslandKind& kind);
    // The captain's start; a second one is a fatal data error.
    void MakePlayer(const LevelElement& element, const IslandKind& kind);
    // A sign of the sailing lessons, standing on the island.
    void MakeSign(const LevelElement& element, const IslandKind& kind);
    // Hands an entity to the island scene and keeps it in the island's list; returns it.
    template <typename T> T* Keep(std::unique_ptr<T> entity);
};
