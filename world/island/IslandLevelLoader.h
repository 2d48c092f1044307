#pragma once

#include <string>

class Entity;
class IslandObstacle;
class IslandScene;
class LevelElement;

// Builds an island scene's player, minions and everything else from the elements of its
// level file, each kind by its own rules; unknown kinds are skipped.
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

    // Builds one element by its kind.
    void BuildElement(const LevelElement& element);
    // The tiled water around the island: drawn, never in the way.
    void MakeSea(const LevelElement& element);
    // The island's own ground, blocking or walkable as the level says.
    void MakeGround(const LevelElement& element);
    // An obstacle whose flags and damage come from the level (trees, walls, pickups...).
    void MakeConfiguredObstacle(const LevelElement& element, unsigned masks, unsigned graphics);
    // An obstacle named name that blocks or lets the player through and does no damage
    // (ground patches, rocks, runes and doors).
    IslandObstacle* MakeFixedObstacle(const LevelElement& element, const std::string& name,
                                      bool passThrough, unsigned masks);
    // The treasure: walked over and taken.
    void MakePrize(const LevelElement& element);
    void MakeRapid(const LevelElement& element);
    void MakeMinion(const LevelElement& element);
    void MakePlayer(const LevelElement& element, const std::string& path);
    // A sign of the sailing lessons, standing on the island.
    void MakeSign(const LevelElement& element);
    // Keeps an entity in the island's list.
    void Keep(Entity* entity);
};
