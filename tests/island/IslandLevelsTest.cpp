/*
 * Checks the shipped island levels as the game loads them: that everything worth reaching can be
 * reached, and that each level holds its expected pieces. Reachability is found by IslandSearch,
 * which moves the real player entity over a grid, using the game's own collision tests, and does
 * not simulate walking. It alternates between flooding the open ground and removing the doors of
 * the runes it touched, until a pass opens no further door. The second test only takes stock of
 * names, layers and door numbers.
 */
#include "IslandTest.h"

#include "world/island/DoorRegistry.h"

#include <deque>
#include <map>
#include <set>

namespace
{
const char* const kShippedIslands[] = {"island1.arc", "island2.arc", "island3.arc", "island4.arc"};
// Grid of the search, in world pixels: finer than anything that blocks is thick.
constexpr float kStep = 20.0f;
// Used doubled as the limit in each direction: 180 steps of 20 pixels let the search go 3600
// pixels from the start. Without a limit, a gap in an island's border would let the flood run on
// for ever.
constexpr int kReach = 90;

bool IsGoal(const Entity& entity)
{
    static const std::set<std::string> goals = {"Carrots", "Trunk", "Prize", "Rune0",
                                                "OverworldReturn"};
    return goals.count(entity.name) > 0;
}

// Walks the captain's own mask over a grid of the island from its start, through every
// place it does not collide with a blocking obstacle, and records what it touches there.
// Runes it reaches open their doors, and the search goes on until nothing new is reached.
class IslandSearch
{
public:
    IslandSearch(IslandScene& scene) : island(scene), player(*scene.player) {}

    // Moves the player about while it works and puts it back at the start before returning. Doors
    // it opened stay removed from the island.
    std::set<Entity*> Run()
    {
        const NEVec2 start = player.position;
        EXPECT_FALSE(Blocked(start)) << island.levelName << ": the captain starts stuck";
        // The largest size_t equals no real count, so the loop runs at least once. Without runes
        // it floods once and stops; with a single rune within reach it floods twice, the second
        // time through the opened door.
        size_t opened = static_cast<size_t>(-1);
        while (opened != openedDoors.size())
        {
            opened = openedDoors.size();
            // Each flood begins again from the start with no cells seen, because cells that a door
            // blocked before may be free now. What was reached earlier is kept.
            Flood(start);
            for (Entity* goal : reached)
            {
                OpenDoorOf(goal);
            }
        }
        player.position = start;
        return reached;
    }

private:
    // Leaves the player standing at the tested place, so callers must not count on its position
    // afterwards.
    bool Blocked(const NEVec2& at)
    {
        player.position = at;
        return player.CheckCollisionWithTag("BoundingObstacle", nullptr, nullptr);
    }

    void Flood(const NEVec2& start)
    {
        // Cells are whole steps away from the start, which avoids rounding errors adding up and
        // lets them serve as set keys.
        std::set<std::pair<int, int>> seen = {{0, 0}};
        std::deque<std::pair<int, int>> open = {{0, 0}};
        while (!open.empty())
        {
            const auto [i, j] = open.front();
            open.pop_front();
            const NEVec2 at = {start.x + i * kStep, start.y + j * kStep};
            // Blocked cells are never queued, so goals are only touched from places where the
            // captain can stand.
            Touch(at);
            for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            {
                const std::pair<int, int> next = {i + di, j + dj};
                if (std::abs(next.first) > kReach * 2 || std::abs(next.second) > kReach * 2 ||
                    seen.count(next) > 0)
                {
                    continue;
                }
                // Marked before the collision test, so a blocked cell is tested once per flood and
                // not again from each neighbour.
                seen.insert(next);
                if (!Blocked({start.x + next.first * kStep, start.y + next.second * kStep}))
                {
                    open.push_back(next);
                }
            }
        }
    }

    void Touch(const NEVec2& at)
    {
        player.position = at;
        for (Entity* entity : island.entities)
        {
            if (IsGoal(*entity) && reached.count(entity) == 0 &&
                player.CollidesWith(entity, nullptr))
            {
                reached.insert(entity);
            }
        }
    }

    void OpenDoorOf(Entity* goal)
    {
        auto* rune = dynamic_cast<IslandObstacle*>(goal);
        // Goals of other kinds end here, as do runes whose door number has been dealt with, so two
        // runes for one door remove it once.
        if (rune == nullptr || rune->name != "Rune0" || openedDoors.count(rune->targetDoor) > 0)
        {
            return;
        }
        // Recorded before the lookup, so a rune whose door is missing is reported once and does
        // not keep the search going.
        openedDoors.insert(rune->targetDoor);
        IslandObstacle* door = gDoorRegistry.Find(&island, static_cast<unsigned>(rune->targetDoor));
        ASSERT_NE(door, nullptr) << island.levelName << ": rune for door " << rune->targetDoor;
        // Takes effect at once, so the next flood can pass. It changes the entity list that Touch
        // loops over, which is why doors are opened only after a flood has finished.
        island.RemoveEntityNow(door);
    }

    IslandScene& island;
    IslandPlayer& player;
    std::set<Entity*> reached;
    std::set<int> openedDoors;
};
} // namespace

TEST_F(IslandTest, EveryShippedIslandLetsTheCaptainReachAllItHolds)
{
    for (const char* level : kShippedIslands)
    {
        IslandScene& island = LandOn(level);
        Frames(1);
        std::vector<Entity*> goals;
        for (Entity* entity : island.islandEntities)
        {
            if (IsGoal(*entity))
            {
                goals.push_back(entity);
            }
        }
        // Guards against a level whose names no longer match IsGoal, which would leave nothing to
        // check.
        EXPECT_GE(goals.size(), 5u) << level;
        const std::set<Entity*> reached = IslandSearch(island).Run();
        for (Entity* goal : goals)
        {
            EXPECT_EQ(reached.count(goal), 1u)
                << level << ": no way to the " << goal->name << " at (" << goal->position.x << ", "
                << goal->position.y << ")";
        }
    }
}

TEST_F(IslandTest, ShippedIslandsHoldTheirLessonsAndPuzzlesWithUniqueDoors)
{
    // Maps each door number to the level it was first seen on and is kept across all the islands,
    // because numbers must be unique over the whole set.
    std::map<int, std::string> doorsSeen;
    int islandsWithPuzzles = 0;
    int prizesBehindDoors = 0;
    int rapids = 0;
    for (const char* level : kShippedIslands)
    {
        IslandScene& island = LandOn(level);
        std::set<std::string> kinds;
        bool hasRune = false;
        for (Entity* entity : island.islandEntities)
        {
            kinds.insert(entity->name);
            rapids += entity->name == "Rapids" ? 1 : 0;
            hasRune = hasRune || entity->name == "Rune0";
            // Signs lie under the captain, who walks across them (higher layers draw first).
            if (entity->name.starts_with("TutorialText"))
            {
                EXPECT_GT(entity->layer, island.player->layer)
                    << entity->name << " of " << level << " is drawn over the captain";
            }
            auto* door = dynamic_cast<IslandObstacle*>(entity);
            if (door == nullptr || door->name != "Door0")
            {
                continue;
            }
            // emplace leaves an existing entry alone and reports false, so the message can still
            // name the level that had the number first.
            EXPECT_TRUE(doorsSeen.emplace(door->doorNum, level).second)
                << "door " << door->doorNum << " of " << level << " is also on "
                << doorsSeen[door->doorNum];
        }
        islandsWithPuzzles += hasRune ? 1 : 0;
        // Counts an island that holds both a prize and a door; whether the prize can be reached is
        // left to the search.
        prizesBehindDoors += kinds.count("Prize") > 0 && kinds.count("Door0") > 0 ? 1 : 0;
        for (const char* needed : {"Island", "Sea", "Beach", "InvisWall", "Tree", "OverworldReturn",
                                   "StaticShip", "Carrots", "Trunk"})
        {
            // kinds is a set, so the count is 1 however many of the kind the level has.
            EXPECT_EQ(kinds.count(needed), 1u) << level << " has no " << needed;
        }
        EXPECT_FALSE(island.islandEnemies.empty()) << level;
    }
    EXPECT_GE(islandsWithPuzzles, 2);
    EXPECT_GE(prizesBehindDoors, 1);
    EXPECT_GE(rapids, 1);

    const std::set<std::string> first = [this]
    {
        std::set<std::string> names;
        for (Entity* entity : islands.front()->islandEntities)
        {
            names.insert(entity->name);
        }
        return names;
    }();
    EXPECT_EQ(first.count("TutorialText2"), 1u);
    EXPECT_EQ(first.count("TutorialText5"), 1u);
}
