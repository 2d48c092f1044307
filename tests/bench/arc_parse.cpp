// Parsing large generated .arc files, beside the floor of merely reading and
// descrambling the same bytes. The goal is a full load within three times the floor.
// Two shapes are measured: a level (many objects with short parameters, so building the
// tree dominates) and a text file (few elements with long values, so scanning does).
#include "core/ArcNode.h"
#include "core/GameApp.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Size of the generated level: groups of objects, each object with its parameters.
constexpr int kGroups = 200;
constexpr int kObjectsPerGroup = 250;
// Size of the generated text file: entries, each with a long value.
constexpr int kTextEntries = 4000;
constexpr int kSentencesPerEntry = 40;
// The goal for the full load, as a multiple of reading and descrambling.
constexpr double kGoalRatio = 3.0;
// Every benchmark runs this many rounds; the fastest counts, since on a shared machine
// whatever else runs can only add time. The rounds of the cases take turns, so that a busy
// spell of the machine falls on the floor and on the load alike.
constexpr int kRounds = 7;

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

// A level: one element with layers of placed objects.
void BuildLevel(ArcNode& root)
{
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
}

// A text file: signs and tutorial pages with paragraphs of text.
void BuildText(ArcNode& root)
{
    ArcNode* pages = new ArcNode;
    pages->name = "Pages";
    root.AddChild(pages);
    for (int entry = 0; entry < kTextEntries; ++entry)
    {
        std::string text;
        for (int sentence = 0; sentence < kSentencesPerEntry; ++sentence)
        {
            text += "Sail east past reef " + std::to_string(entry + sentence) +
                    " and mind the currents, Captain.\n";
        }
        ArcNode* page = new ArcNode;
        page->name = "Page";
        page->SetParameter("title", "Page " + std::to_string(entry));
        page->SetParameter("text", text);
        pages->AddChild(page);
    }
}

// Writes a generated file into the temporary folder; returns its path.
std::string WriteFile(const char* shape, void (*build)(ArcNode&))
{
    ArcNode root;
    build(root);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("bench_arc_parse_" + std::string(shape) + ".arc"))
                                 .string();
    root.SaveToFile(path, true, false);
    root.DeleteChildren();
    std::printf("%s file: %s, %ju bytes\n", shape, path.c_str(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
    return path;
}

// Frees a parsed tree outside the timed part. The C library defers merging the many
// small blocks freed here until the next larger allocation, which would otherwise
// charge the freeing of the previous tree to the next load; one larger allocation
// right away settles that bill with the freeing.
void FreeTree(ArcNode& root)
{
    constexpr std::size_t kMergingAllocation = 4096;
    root.DeleteChildren();
    void* block = std::malloc(kMergingAllocation);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

void ReadAndDescramble(benchmark::State& state, const std::string& path)
{
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::string content = gGameApp->ReadWholeFile(path, false);
        ArcNode::Scramble(content.data(), content.size());
        benchmark::DoNotOptimize(content.data());
        bytes += content.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void LoadFromFile(benchmark::State& state, const std::string& path)
{
    const std::size_t fileSize = std::filesystem::file_size(path);
    for (auto _ : state)
    {
        ArcNode root;
        root.LoadFromFile(false, path);
        benchmark::DoNotOptimize(root.children.data());
        state.PauseTiming();
        FreeTree(root);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(fileSize * state.iterations()));
}

// The scan and tree building alone, on content already read and descrambled (the
// parser keeps the content it is given, so each round parses a fresh copy).
void ParseOnly(benchmark::State& state, const std::string& path)
{
    std::string plain = gGameApp->ReadWholeFile(path, false);
    ArcNode::Scramble(plain.data(), plain.size());
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string copy = plain;
        state.ResumeTiming();
        ArcNode root;
        root.Parse(std::move(copy), nullptr);
        benchmark::DoNotOptimize(root.children.data());
        state.PauseTiming();
        FreeTree(root);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(plain.size() * state.iterations()));
}

// The console report plus, per file shape, the full load as a multiple of the floor, both
// in their fastest rounds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(std::vector<std::string> shapes) : shapes_(std::move(shapes)) {}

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
        for (const std::string& shape : shapes_)
        {
            const auto floor = times_.find("ReadAndDescramble/" + shape);
            const auto load = times_.find("LoadFromFile/" + shape);
            if (floor != times_.end() && load != times_.end() && floor->second > 0)
            {
                std::printf("%s: LoadFromFile / ReadAndDescramble = %.2f, fastest of %d rounds "
                            "(goal: at most %.1f)\n",
                            shape.c_str(), load->second / floor->second, kRounds, kGoalRatio);
            }
        }
    }

private:
    std::vector<std::string> shapes_;
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    GameApp app;
    gGameApp = &app;
    benchmark::Initialize(&argc, argv);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"level", WriteFile("level", BuildLevel)}, {"text", WriteFile("text", BuildText)}};
    std::vector<std::string> shapes;
    for (const auto& [shape, path] : files)
    {
        shapes.push_back(shape);
    }
    for (int round = 0; round < kRounds; ++round)
    {
        for (const auto& [shape, path] : files)
        {
            benchmark::RegisterBenchmark(("ReadAndDescramble/" + shape).c_str(), ReadAndDescramble,
                                         path)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("LoadFromFile/" + shape).c_str(), LoadFromFile, path)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("ParseOnly/" + shape).c_str(), ParseOnly, path)
                ->Unit(benchmark::kMillisecond);
        }
    }
    RatioReporter reporter(shapes);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [shape, path] : files)
    {
        std::filesystem::remove(path);
    }
    gGameApp = nullptr;
    return 0;
}
