// The sea's whole frame (update, motion and draw, through the game's own frame routine) on
// the shipped sea, and on the same sea with 10,000 more reefs scattered about the ship's
// start; the time to load a sea of 100,000 more reefs, enter it and run its first frame; and
// the time to land on the first island with 100,000 more walls about the captain. Frames
// run on the virtual clock at 1/60 s each and are not presented: every draw call is made, no pixel
// is drawn, so the figures are the game's own cost, not the renderer's. The goal: the crowded sea's
// frame within twice the shipped sea's, since a frame's cost should grow with what is near the
// ship, not with the size of the level. Run from the build folder (where assets/ lives) under
// tools/headless.sh.

#include "core/ArcNode.h"
#include "core/GameApp.h"
#include "engine/NEFrameRate.h"
#include "engine/NETestSeam.h"
#include "entity/GameState.h"
#include "menus/MainMenu.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Overworld.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
constexpr int kShowNormal = 5;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kShippedSea = "assets/data/levels/overworld.arc";
constexpr const char* kCrowdedSea = "bench_sea_frame_reefs.arc";
constexpr const char* kHugeSea = "bench_sea_frame_huge.arc";
constexpr const char* kReefKind = "Corals";
constexpr const char* kShipKind = "Ship";
constexpr int kExtraReefs = 10000;
constexpr int kHugeReefs = 100000;
// The island's level folder, its first island, and the walled copy written beside it.
constexpr const char* kLevelFolder = "assets/data/levels/";
constexpr const char* kShippedIsland = "island1.arc";
constexpr const char* kWalledIsland = "bench_sea_frame_walls.arc";
constexpr const char* kWallKind = "InvisWall";
constexpr const char* kCaptainKind = "Player";
constexpr int kExtraWalls = 100000;
// The copies lie on a square grid about the ship's or the captain's start, this far apart
// (a reef is 230 by 100 pixels, a wall 200 by 200), none within kClearOfTheShip of the
// start: a level far larger than the shipped one, as crowded near the start as its reef
// lines are.
constexpr int kColumns = 100;
constexpr int kHugeColumns = 320;
constexpr float kSpacing = 400.0f;
constexpr float kClearOfTheShip = 700.0f;

std::unique_ptr<GameApp> gApp;

// Appends a deep copy of node to parent's children and returns it.
ArcNode& AddCopy(const ArcNode& node, ArcNode& parent)
{
    ArcNode& copy = parent.AddChild(node.name);
    copy.parameters = node.parameters;
    for (const auto& child : node.children)
    {
        AddCopy(*child, copy);
    }
    return copy;
}

// The first element of the kind in the level, or null.
const ArcNode* FirstOfKind(const ArcNode& level, const std::string& kind)
{
    for (const auto& element : level.children)
    {
        if (element->name == kind)
        {
            return element.get();
        }
    }
    return nullptr;
}

// The level at source with count more copies of its first element of kind, in rows of
// columns about its first element of anchorKind, written to path.
bool WriteCrowdedLevel(const std::string& source, const char* kind, const char* anchorKind,
                       const std::string& path, int count, int columns)
{
    ArcNode root;
    if (!root.LoadFromFile(false, source.c_str()) || root.children.empty())
    {
        return false;
    }
    ArcNode& level = *root.children.front();
    const ArcNode* original = FirstOfKind(level, kind);
    const ArcNode* anchor = FirstOfKind(level, anchorKind);
    if (original == nullptr || anchor == nullptr)
    {
        return false;
    }
    const float anchorX = ArcNode::ArcToFloat(anchor->GetParameter("x", "")).value;
    const float anchorY = ArcNode::ArcToFloat(anchor->GetParameter("y", "")).value;
    const float first = -kSpacing * static_cast<float>(columns) / 2.0f;
    int placed = 0;
    for (int row = 0; placed < count; ++row)
    {
        for (int column = 0; column < columns && placed < count; ++column)
        {
            const float dx = first + kSpacing * static_cast<float>(column);
            const float dy = first + kSpacing * static_cast<float>(row);
            if (std::hypot(dx, dy) < kClearOfTheShip)
            {
                continue;
            }
            ArcNode& copy = AddCopy(*original, level);
            copy.SetParameter("x", std::to_string(anchorX + dx));
            copy.SetParameter("y", std::to_string(anchorY + dy));
            ++placed;
        }
    }
    const bool written = root.SaveToFile(path.c_str(), true, false);
    root.DeleteChildren();
    return written;
}

// The shipped sea with count more reefs in rows of columns, written to path.
bool WriteCrowdedSea(const char* path, int count, int columns)
{
    return WriteCrowdedLevel(kShippedSea, kReefKind, kShipKind, path, count, columns);
}

// One frame of 1/60 s on the virtual clock.
void Frame()
{
    NEFrameRateControllerStart();
    NETestAdvanceClock(kFrameSeconds);
    NEFrameRateControllerEnd();
    gApp->GameFrame();
}

// Sails the level as a new game does: loaded, entered, then one frame per iteration.
void SailSea(benchmark::State& state, const std::string& levelPath)
{
    Overworld& sea = *gApp->overworld;
    sea.levelPath = levelPath;
    ResetGameState();
    sea.Load();
    sea.Initialize();
    gApp->requestedScene = &sea;
    Frame();
    state.counters["entities"] = static_cast<double>(sea.entities.size());
    for (auto _ : state)
    {
        Frame();
    }
    gApp->requestedScene = gApp->mainMenu.get();
    Frame();
    sea.Unload();
}

// Loads the scene, sets it up, enters it and runs its first frame, timed; then leaves it
// for the main menu and unloads it, untimed.
void TimeEntering(benchmark::State& state, Scene& scene)
{
    scene.Load();
    scene.Initialize();
    gApp->requestedScene = &scene;
    Frame();
    state.PauseTiming();
    gApp->requestedScene = gApp->mainMenu.get();
    Frame();
    scene.Unload();
    state.ResumeTiming();
}

// Loads the level, enters it and runs its first frame, once per iteration.
void LoadSea(benchmark::State& state, const std::string& levelPath)
{
    Overworld& sea = *gApp->overworld;
    sea.levelPath = levelPath;
    for (auto _ : state)
    {
        ResetGameState();
        TimeEntering(state, sea);
    }
}

// Lands on the island level (relative to the level folder) as the ship does, once per
// iteration.
void LandOnIsland(benchmark::State& state, const std::string& levelName)
{
    for (auto _ : state)
    {
        IslandScene island;
        island.levelName = levelName;
        island.shipScene = gApp->overworld.get();
        TimeEntering(state, island);
    }
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    NETestUseVirtualClock(100.0);
    NETestUseScriptedInput();
    NETestSetFramePresentation(false);
    gApp = std::make_unique<GameApp>();
    if (!gApp->GameInit(nullptr, kShowNormal) ||
        !WriteCrowdedSea(kCrowdedSea, kExtraReefs, kColumns) ||
        !WriteCrowdedSea(kHugeSea, kHugeReefs, kHugeColumns) ||
        !WriteCrowdedLevel(std::string(kLevelFolder) + kShippedIsland, kWallKind, kCaptainKind,
                           std::string(kLevelFolder) + kWalledIsland, kExtraWalls, kHugeColumns))
    {
        std::fprintf(stderr, "bench_sea_frame: cannot start the game or write the levels\n");
        return 1;
    }
    benchmark::RegisterBenchmark("SeaFrame/shipped", SailSea, std::string(kShippedSea))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SeaFrame/10000_more_reefs", SailSea, std::string(kCrowdedSea))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SeaLoad/100000_more_reefs", LoadSea, std::string(kHugeSea))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("IslandLanding/100000_more_walls", LandOnIsland,
                                 std::string(kWalledIsland))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gApp->GameExit();
    std::remove(kCrowdedSea);
    std::remove(kHugeSea);
    std::remove((std::string(kLevelFolder) + kWalledIsland).c_str());
    return 0;
}
