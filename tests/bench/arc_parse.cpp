// Parsing a large level-like .arc file, beside the floor of merely reading and
// descrambling the same bytes. The goal is a full parse within three times the floor.
#include "core/ArcNode.h"
#include "core/GameApp.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace
{

// Size of the generated level: groups of objects, each object with its parameters.
constexpr int kGroups = 200;
constexpr int kObjectsPerGroup = 250;
// The goal for the full parse, as a multiple of reading and descrambling.
constexpr double kGoalRatio = 3.0;

std::string gPath;

// One placed object as a level file holds it.
ArcNode* MakeObject(int index)
{
    ArcNode* object = new ArcNode;
    object->name = index % 3 == 0 ? "Reef" : index % 3 == 1 ? "EnemyShip" : "Island";
    object->SetParameter("x", std::to_string(index * 37 % 12800) + ".5");
    object->SetParameter("y", std::to_string(index * 91 % 7200) + ".25");
    object->SetParameter("width", std::to_string(64 + index % 128));
    object->SetParameter("height", std::to_string(48 + index % 96));
    object->SetParameter("rotation", "0.785398");
    object->SetParameter("texture", "assets/graphics/sprites/world/Object_" +
                                        std::to_string(index % 40) + ".png");
    object->SetParameter("collidable", index % 2 == 0 ? "true" : "false");
    return object;
}

// Writes the generated level into a temporary file; returns its path.
std::string WriteLevel()
{
    ArcNode root;
    ArcNode* level = new ArcNode;
    level->name = "Level";
    root.AddChild(level);
    for (int group = 0; group < kGroups; ++group)
    {
        ArcNode* layer = new ArcNode;
        layer->name = "Layer";
        layer->SetParameter("index", std::to_string(group));
        for (int object = 0; object < kObjectsPerGroup; ++object)
        {
            layer->AddChild(MakeObject(group * kObjectsPerGroup + object));
        }
        level->AddChild(layer);
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / "bench_arc_parse_level.arc").string();
    root.SaveToFile(path, true, false);
    root.DeleteChildren();
    return path;
}

// Frees a parsed tree outside the timed part. The C library defers merging the many
// small blocks freed here until the next larger allocation, which would otherwise
// charge the freeing of the previous tree to the next parse; one larger allocation
// right away settles that bill with the freeing.
void FreeTree(ArcNode& root)
{
    constexpr std::size_t kMergingAllocation = 4096;
    root.DeleteChildren();
    void* block = std::malloc(kMergingAllocation);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

void ReadAndDescramble(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::string content = gGameApp->ReadWholeFile(gPath, false);
        ArcNode::Scramble(content.data(), content.size());
        benchmark::DoNotOptimize(content.data());
        bytes += content.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(ReadAndDescramble)->Unit(benchmark::kMillisecond);

void LoadFromFile(benchmark::State& state)
{
    const std::size_t fileSize = std::filesystem::file_size(gPath);
    for (auto _ : state)
    {
        ArcNode root;
        root.LoadFromFile(false, gPath);
        benchmark::DoNotOptimize(root.children.data());
        state.PauseTiming();
        FreeTree(root);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(fileSize * state.iterations()));
}
BENCHMARK(LoadFromFile)->Unit(benchmark::kMillisecond);

// The scan and tree building alone, on content already read and descrambled.
void ParseOnly(benchmark::State& state)
{
    std::string plain = gGameApp->ReadWholeFile(gPath, false);
    ArcNode::Scramble(plain.data(), plain.size());
    for (auto _ : state)
    {
        ArcNode root;
        root.Parse(plain, nullptr);
        benchmark::DoNotOptimize(root.children.data());
        state.PauseTiming();
        FreeTree(root);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(plain.size() * state.iterations()));
}
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);

// The console report plus one closing line: the parse time as a multiple of the floor.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto floor = times_.find("ReadAndDescramble");
        const auto parse = times_.find("LoadFromFile");
        if (floor != times_.end() && parse != times_.end() && floor->second > 0)
        {
            std::printf("LoadFromFile / ReadAndDescramble = %.2f (goal: at most %.1f)\n",
                        parse->second / floor->second, kGoalRatio);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    GameApp app;
    gGameApp = &app;
    benchmark::Initialize(&argc, argv);
    gPath = WriteLevel();
    std::printf("level file: %s, %ju bytes\n", gPath.c_str(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(gPath)));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove(gPath);
    gGameApp = nullptr;
    return 0;
}
