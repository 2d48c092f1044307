// The sea's whole frame (update, motion and draw, through the game's own frame routine) on
// the shipped sea, and on the same sea with 10,000 more reefs scattered about the ship's
// start; and the time to load a sea of 100,000 more reefs, enter it and run its first frame. Frames
// run on the virtual clock at 1/60 s each and are not presented: every draw call is made, no pixel
// is drawn, so the figures are the game's own cost, not the renderer's. The goal: the crowded sea's
// frame within twice the shipped sea's, since a frame's cost should grow with what is near the
// ship, not with the size of the level. Run from the build folder (where assets/ lives) under
// tools/headless.sh.

#include "core/ArcNode.h"
#include "core/GameApp.h"
#include "core/GameState.h"
#include "engine/NEFrameRate.h"
#include "engine/NETestSeam.h"
#include "menus/MainMenu.h"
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
constexpr int kExtraReefs = 10000;
constexpr int kHugeReefs = 100000;
// The reefs lie on a square grid about the ship's start, this far apart (a reef is 230 by
// 100 pixels), none within kClearOfTheShip of the start: a sea far larger than the shipped
// one, as crowded near the ship as its reef lines are.
constexpr int kColumns = 100;
constexpr int kHugeColumns = 320;
constexpr float kSpacing = 400.0f;
constexpr float kClearOfTheShip = 700.0f;

std::unique_ptr<GameApp> gApp;

// A deep copy of node below parent.
ArcNode* Copy(const ArcNode& node, ArcNode* parent)
{
    auto* copy = new ArcNode(parent, node.name);
    copy->parameters = node.parameters;
    for (const ArcNode* child : node.children)
    {
        copy->children.push_back(Copy(*child, copy));
    }
    return copy;
}

// The first element of the kind in the level, or null.
const ArcNode* FirstOfKind(const ArcNode& level, const std::string& kind)
{
    for (const ArcNode* element : level.children)
    {
        if (element->name == kind)
        {
            return element;
        }
    }
    return nullptr;
}

// The shipped sea with count more reefs in rows of columns, copies of its first reef,
// written to path.
bool WriteCrowdedSea(const char* path, int count, int columns)
{
    ArcNode root;
    if (!root.LoadFromFile(false, kShippedSea) || root.children.empty())
    {
        return false;
    }
    ArcNode& level = *root.children.front();
    const ArcNode* reef = FirstOfKind(level, kReefKind);
    const ArcNode* ship = FirstOfKind(level, "Ship");
    if (reef == nullptr || ship == nullptr)
    {
        return false;
    }
    const float shipX = ArcNode::ArcToFloat(ship->GetParameter("x", "")).value;
    const float shipY = ArcNode::ArcToFloat(ship->GetParameter("y", "")).value;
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
            ArcNode* copy = Copy(*reef, &level);
            copy->SetParameter("x", std::to_string(shipX + dx));
            copy->SetParameter("y", std::to_string(shipY + dy));
            level.children.push_back(copy);
            ++placed;
        }
    }
    const bool written = root.SaveToFile(path, true, false);
    root.DeleteChildren();
    return written;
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

// Loads the level, enters it and runs its first frame, once per iteration.
void LoadSea(benchmark::State& state, const std::string& levelPath)
{
    Overworld& sea = *gApp->overworld;
    sea.levelPath = levelPath;
    for (auto _ : state)
    {
        ResetGameState();
        sea.Load();
        sea.Initialize();
        gApp->requestedScene = &sea;
        Frame();
        state.PauseTiming();
        gApp->requestedScene = gApp->mainMenu.get();
        Frame();
        sea.Unload();
        state.ResumeTiming();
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
        !WriteCrowdedSea(kHugeSea, kHugeReefs, kHugeColumns))
    {
        std::fprintf(stderr, "bench_sea_frame: cannot start the game or write the seas\n");
        return 1;
    }
    benchmark::RegisterBenchmark("SeaFrame/shipped", SailSea, std::string(kShippedSea))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SeaFrame/10000_more_reefs", SailSea, std::string(kCrowdedSea))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SeaLoad/100000_more_reefs", LoadSea, std::string(kHugeSea))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gApp->GameExit();
    std::remove(kCrowdedSea);
    std::remove(kHugeSea);
    return 0;
}
