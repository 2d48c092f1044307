#pragma once

#include "engine/NEVec2.h"
#include "voyage/Pilot.h"
#include "voyage/RouteGrid.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Button;
class Entity;
class GameApp;
class IslandScene;
class Scene;

// A scripted player of the whole game. Every frame it looks at the scene on screen, reads
// what a player would see of it, and holds keys or moves and clicks the mouse through the
// test seam; then the game's own frame runs. At sea it plans a route over the level's
// masks to the next island and at last to the boss ship, and steers along it; on an
// island it walks to every pickup and rune and back to the ship; in battle it clicks the
// commands and their targets; on the victory screen it clicks Continue.
class Voyage
{
public:
    // What the voyage tries: to win, or to wreck the ship on the reefs.
    enum class Aim
    {
        Win,
        Wreck,
    };

    // What the voyage saw, for its log.
    struct Record
    {
        std::vector<std::string> islandsVisited;
        int pickupsTaken = 0;
        int battlesFought = 0;
        int battlesWon = 0;
        int hungerAtBoss = -1;
        int shipHealthAtBoss = -1;
        std::vector<std::string> notes;
    };

    Voyage(GameApp& app, Aim aim);

    // Runs frames until the game-over scene is on screen or maxFrames have run; true when
    // the game ended.
    bool PlayUntilGameOver(long maxFrames);
    // Clicks the game-over scene's button and runs frames until another scene shows.
    bool Click(Button& button, long maxFrames);
    // The voyage's log, a few lines.
    std::string Report() const;
    // Seconds of play on the game's clock since the voyage started.
    double SimulatedSeconds() const;

    Record record;

private:
    // A click in progress: the cursor on the button, a press held for a moment, a release.
    struct PendingClick
    {
        const Button* button = nullptr;
        int frame = 0;
    };
    // A route being followed, and what it leads to.
    struct Course
    {
        std::vector<NEVec2> waypoints;
        std::size_t next = 0;
        Entity* destination = nullptr;
        double plannedAt = 0.0;
    };

    // One frame: input for the scene on screen, then the game's frame.
    void Step();
    // Input for each kind of scene.
    void AtMainMenu();
    void AtSea();
    void OnIsland(IslandScene& island);
    void InBattle();
    void AtVictoryScreen();
    // Notes scene changes for the log.
    void NoteSceneChange(Scene* now);

    // Sea: the next place to sail to, the chart and the route there.
    Entity* NextSeaDestination();
    RouteGrid SeaChart() const;
    bool PlanAtSea(Entity* destination);
    // Island: the next thing to walk to, the chart and the route there.
    Entity* NextIslandGoal(IslandScene& island);
    RouteGrid IslandChart(IslandScene& island) const;
    // Follows the course: the waypoint to make for now, or none when the route is done.
    std::optional<NEVec2> Waypoint(NEVec2 position, float arrival);
    // True when the traveller has moved less than a few pixels over the last seconds.
    bool Stuck(NEVec2 position);
    // Starts a click on a button that is on screen and active; false when it is not.
    bool StartClick(const Button& button);
    // True when the button is in the current scene, visible and active.
    bool Clickable(const Button& button) const;
    // Presses keys for this frame: F is tapped (down one frame, up the next) by the caller.
    void Hold(const HeldKeys& keys);
    // Prints one line of where the voyage is.
    void Trace() const;
    // Counts pickups that left the island since the last frame.
    void CountPickups(IslandScene& island);

    GameApp& app;
    Aim aim;
    double startClock = 0.0;
    Scene* lastScene = nullptr;
    PendingClick click;
    Course course;
    // The F key was pressed last frame: release it now.
    bool fDown = false;
    // Where the traveller was when the stuck watch last moved on.
    NEVec2 watchPosition = {0.0f, 0.0f};
    double watchSince = 0.0;
    // When backing away or stepping aside after getting stuck ends, and how many times the
    // captain has stepped aside.
    double backingUntil = 0.0;
    std::size_t sidesteps = 0;
    // Destinations the planner found no way to, with the time it tried.
    std::map<Entity*, double> unreachable;
    // Pickups seen in the island scene last frame.
    std::set<Entity*> pickupsPresent;
    std::size_t islandEntityCount = 0;
};
