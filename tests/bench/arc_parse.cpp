// Loading .arc files the size the game loads, against their goals: a level of 300
// placed objects (about 70 KB) within 1 ms, and the global data file within 0.1 ms.
// Each figure is a whole ArcNode::LoadFromFile: reading, descrambling, parsing, building
// the tree.
#include "core/ArcNode.h"
#include "core/GameApp.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The generated level: this many placed objects, each with a graphic.
constexpr int kLevelObjects = 300;
// Every benchmark runs this many rounds; the fastest counts, since on a shared machine
// whatever else runs can only add time. The rounds of the cases take turns.
constexpr int kRounds = 7;

constexpr const char* kObjectKinds[] = {"Reef", "EnemyShip", "Island", "Current", "Pickup"};

// Adds one placed object to the level as a level file holds it.
void AddObject(ArcNode& level, int index)
{
    ArcNode& object = level.AddChild(kObjectKinds[index % std::size(kObjectKinds)]);
    object.SetParameter("x", std::to_string(index * 37 % 12800) + ".5");
    object.SetParameter("y", std::to_string(index * 91 % 7200) + ".25");
    object.SetParameter("layer", std::to_string(index % 4));
    object.SetParameter("rotation", "0.785398");
    ArcNode& graphic = object.AddChild("Graphic");
    graphic.SetParameter("image", "assets/graphics/sprites/world/Object_" +
                                      std::to_string(index % 40) + ".png");
    graphic.SetParameter("width", std::to_string(64 + index % 128));
    graphic.SetParameter("height", std::to_string(48 + index % 96));
}

// A level: one element holding the placed objects.
std::string WriteLevel()
{
    ArcNode root;
    ArcNode& level = root.AddChild("Level");
    level.SetParameter("music", "assets/sounds/music/Sea.ogg");
    for (int index = 0; index < kLevelObjects; ++index)
    {
        AddObject(level, index);
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / "bench_arc_parse_level.arc").string();
    root.SaveToFile(path, true, false);
    root.DeleteChildren();
    return path;
}

void LoadFromFile(benchmark::State& state, const std::string& path)
{
    for (auto _ : state)
    {
        ArcNode root;
        root.LoadFromFile(false, path);
        benchmark::DoNotOptimize(root.children.data());
        state.PauseTiming();
        root.DeleteChildren();
        state.ResumeTiming();
    }
}

// One file to load and its goal.
struct Case
{
    std::string label;
    std::string path;
    double goalMilliseconds;
};

// The console report plus, per case, its fastest round against its goal.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    explicit GoalReporter(std::vector<Case> cases) : cases_(std::move(cases)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Iteration)
            {
                continue;
            }
            const auto [at, inserted] =
                times_.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!inserted)
            {
                at->second = std::min(at->second, run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Case& each : cases_)
        {
            const auto found = times_.find(each.label);
            if (found == times_.end())
            {
                continue;
            }
            const double milliseconds = found->second;
            std::printf("%s (%ju bytes): %.3f ms, fastest of %d rounds (goal: under %.1f ms) %s\n",
                        each.label.c_str(),
                        static_cast<std::uintmax_t>(std::filesystem::file_size(each.path)),
                        milliseconds, kRounds, each.goalMilliseconds,
                        milliseconds < each.goalMilliseconds ? "met" : "MISSED");
        }
    }

private:
    std::vector<Case> cases_;
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    GameApp app;
    gGameApp = &app;
    benchmark::Initialize(&argc, argv);
    const std::string levelPath = WriteLevel();
    const std::vector<Case> cases = {
        {"level of " + std::to_string(kLevelObjects) + " objects", levelPath, 1.0},
        {"Game_GlobalData.arc", BRINMOOR_ASSETS_DIR "/data/Game_GlobalData.arc", 0.1}};
    for (int round = 0; round < kRounds; ++round)
    {
        for (const Case& each : cases)
        {
            benchmark::RegisterBenchmark(each.label.c_str(), LoadFromFile, each.path)
                ->Unit(benchmark::kMillisecond);
        }
    }
    GoalReporter reporter(cases);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove(levelPath);
    gGameApp = nullptr;
    return 0;
}
