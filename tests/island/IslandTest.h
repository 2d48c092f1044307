#pragma once

#include "core/GameApp.h"
#include "engine/NEKeys.h"
#include "engine/NETestSeam.h"
#include "entity/GameState.h"
#include "support/ArcFixture.h"
#include "support/GameRunTest.h"
#include "support/TempFolder.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandObstacle.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Elements of small island levels written for a test.
namespace islandlevel
{
using arcfixture::Element;
using Parameters = std::vector<std::pair<std::string, std::string>>;

inline std::string Num(double value)
{
    return std::to_string(value);
}

inline Element Box(double width, double height)
{
    return {
        "CollisionMask", {{"type", "AABB"}, {"width", Num(width)}, {"height", Num(height)}}, {}};
}

inline Element Round(double radius)
{
    return {"CollisionMask", {{"type", "Circle"}, {"radius", Num(radius)}}, {}};
}

inline Element Picture(const std::string& file, double size)
{
    return {"Graphic",
            {{"type", "Sprite"},
             {"file", file},
             {"x", "0"},
             {"y", "0"},
             {"width", Num(size)},
             {"height", Num(size)},
             {"angle", "0"}},
            {}};
}

// An element of kind at (x, y) with its own parameters and children.
inline Element At(const std::string& kind, double x, double y, Parameters parameters = {},
                  std::vector<Element> children = {})
{
    parameters.insert(parameters.begin(), {{"x", Num(x)}, {"y", Num(y)}, {"layer", "10"}});
    return {kind, parameters, children};
}

// The flags and damage of a configured obstacle.
inline Parameters Flags(bool passThrough, bool destroy, int damage)
{
    return {{"canPassThrough", passThrough ? "True" : "False"},
            {"destroyOnCollide", destroy ? "True" : "False"},
            {"dmgIntervalTime", "0"},
            {"dmgOnHit", std::to_string(damage)}};
}

// The captain, 60 x 60.
inline Element Player(double x, double y)
{
    return At("Player", x, y, {}, {Box(60, 60)});
}

// A configured obstacle with a box mask.
inline Element Obstacle(const std::string& kind, double x, double y, double size, bool passThrough,
                        bool destroy = false, int damage = 0)
{
    return At(kind, x, y, Flags(passThrough, destroy, damage), {Box(size, size)});
}
} // namespace islandlevel

// The real game started with an island scene built from a level the test writes; frames
// run through GameFrame on the virtual clock with scripted keys.
class IslandTest : public GameRunTest
{
protected:
    void TearDown() override
    {
        NETestReleaseAllKeys();
        for (auto& island : islands)
        {
            island->Unload();
        }
        GameRunTest::TearDown();
    }

    // Writes the elements as a level file and returns its name relative to the level folder.
    std::string WriteLevel(const std::vector<islandlevel::Element>& elements)
    {
        const std::string file = folder.File("level" + std::to_string(levelCount++) + ".arc");
        EXPECT_TRUE(arcfixture::WriteArcFile(file, {{"Level", {}, elements}}));
        return std::filesystem::relative(file, std::filesystem::absolute("assets/data/levels"))
            .string();
    }

    // A new island built from the level named relative to the level folder, as the ship
    // lands there: Load, Initialize, and the scene requested.
    IslandScene& LandOn(const std::string& levelName)
    {
        islands.push_back(std::make_unique<IslandScene>());
        IslandScene& island = *islands.back();
        island.levelName = levelName;
        island.Load();
        island.Initialize();
        app->requestedScene = &island;
        return island;
    }

    // LandOn a level written from elements, and one frame to enter it.
    IslandScene& Land(const std::vector<islandlevel::Element>& elements)
    {
        IslandScene& island = LandOn(WriteLevel(elements));
        Frames(1);
        return island;
    }

    // Frames for about the given seconds of game time (the virtual clock runs 1/60 s each).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // One frame with the key down, then up.
    void Tap(unsigned key)
    {
        NETestSetKey(key, true);
        Frames(1);
        NETestSetKey(key, false);
    }

    // True while the entity is part of the scene.
    static bool InScene(const Scene& scene, const Entity* entity)
    {
        return std::find(scene.entities.begin(), scene.entities.end(), entity) !=
               scene.entities.end();
    }

    // The first entity of the island named name (its kind, or the name it was given).
    static Entity* Find(IslandScene& island, const std::string& name)
    {
        for (Entity* entity : island.islandEntities)
        {
            if (entity->name == name)
            {
                return entity;
            }
        }
        return nullptr;
    }

    TempFolder folder;
    int levelCount = 0;
    std::vector<std::unique_ptr<IslandScene>> islands;
};
