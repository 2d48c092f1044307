// Every shipped data file, damaged in the ways files get damaged (cut short, a flipped bit,
// a number that is none), loaded through the game's own loaders in a child process. Each
// copy must load, or stop the game with exactly one fatal data message naming the file;
// never crash or hang.
#include "core/ArcNode.h"
#include "core/DataError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// A copy that neither loads nor stops within this long hangs.
constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 20ms;
// Children run at once; battles start the whole game each.
constexpr std::size_t kParallelChildren = 6;
// Places of the file cut off, as fractions of its size; and cuts a few bytes short.
constexpr double kCutFractions[] = {0.0, 0.5};
constexpr std::size_t kCutsShort[] = {6};
// Bits flipped, one copy each.
constexpr int kBitFlips = 2;
// Numbers replaced, one copy each, taking turns through these texts.
constexpr std::size_t kBadNumbers = 3;
const char* const kBadNumberTexts[] = {"x12", "", "99999999999"};

// One damaged copy of a file.
struct Mutation
{
    std::string label;
    std::string bytes; // as stored on disk
};

std::string Scrambled(std::string plain)
{
    ArcNode::Scramble(plain.data(), plain.size());
    return plain;
}

void AddCuts(const std::string& stored, std::vector<Mutation>& mutations)
{
    std::vector<std::size_t> sizes;
    for (const double fraction : kCutFractions)
    {
        sizes.push_back(static_cast<std::size_t>(fraction * static_cast<double>(stored.size())));
    }
    for (const std::size_t cut : kCutsShort)
    {
        sizes.push_back(stored.size() > cut ? stored.size() - cut : 0);
    }
    for (const std::size_t size : sizes)
    {
        mutations.push_back({"cut to " + std::to_string(size) + " bytes", stored.substr(0, size)});
    }
}

void AddBitFlips(const std::string& stored, std::vector<Mutation>& mutations)
{
    std::mt19937 random(static_cast<unsigned>(stored.size()));
    for (int i = 0; i < kBitFlips && !stored.empty(); ++i)
    {
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, stored.size() - 1)(random);
        const int bit = std::uniform_int_distribution<int>(0, 7)(random);
        std::string bytes = stored;
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
        mutations.push_back(
            {"bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped", bytes});
    }
}

// Every parameter of the tree below node whose value is a number.
void CollectNumbers(ArcNode& node, std::vector<std::pair<ArcNode*, std::string>>& numbers)
{
    for (const auto& [name, value] : node.parameters)
    {
        if (ArcNode::ArcToFloat(value).Ok())
        {
            numbers.emplace_back(&node, name);
        }
    }
    for (const auto& child : node.children)
    {
        CollectNumbers(*child, numbers);
    }
}

void AddBadNumbers(const std::string& stored, std::vector<Mutation>& mutations)
{
    ArcNode root;
    ASSERT_TRUE(root.ParseScrambled(stored, nullptr));
    std::vector<std::pair<ArcNode*, std::string>> numbers;
    CollectNumbers(root, numbers);
    const std::size_t count = std::min(kBadNumbers, numbers.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto& [node, name] = numbers[i * numbers.size() / count];
        const std::string original = node->parameters[name];
        const std::string bad = kBadNumberTexts[i % std::size(kBadNumberTexts)];
        node->parameters[name] = bad;
        std::string plain;
        root.Serialize(plain);
        node->parameters[name] = original;
        mutations.push_back(
            {node->name + " " + name + " set to \"" + bad + "\"", Scrambled(std::move(plain))});
    }
    root.DeleteChildren();
}

std::vector<Mutation> MutationsOf(const std::string& stored)
{
    std::vector<Mutation> mutations;
    AddCuts(stored, mutations);
    AddBitFlips(stored, mutations);
    AddBadNumbers(stored, mutations);
    return mutations;
}

// One child loading one copy.
struct Child
{
    std::string label;
    std::string file;
    std::string errPath;
    pid_t pid = -1;
    std::chrono::steady_clock::time_point started;
};

Child Start(const std::string& kind, const std::string& file, const std::string& label,
            const std::string& errPath)
{
    Child child{label, file, errPath, -1, std::chrono::steady_clock::now()};
    std::vector<std::string> words = {MUTATION_LOADER, kind, file};
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// The lines of text that start with prefix.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.starts_with(prefix))
        {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// Checks how a finished child ended; counts the copies that stopped the game.
void ExpectLoadedOrOneMessage(const Child& child, int status, std::size_t& stopped)
{
    SCOPED_TRACE(child.file + ": " + child.label);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    const std::string err = ReadTestFile(child.errPath);
    if (WEXITSTATUS(status) == 0)
    {
        EXPECT_TRUE(LinesStartingWith(err, "Fatal data error").empty()) << err;
        return;
    }
    ASSERT_EQ(WEXITSTATUS(status), kFatalDataExitCode) << err;
    const std::vector<std::string> messages = LinesStartingWith(err, "Fatal data error in \"");
    ASSERT_EQ(messages.size(), 1u) << err;
    ++stopped;
    const std::string name = std::filesystem::path(child.file).filename().string();
    EXPECT_NE(messages[0].find(name + "\""), std::string::npos) << messages[0];
}

// Loads every mutation of every file through the loader of kind, a few children at once.
void CheckMutations(const std::string& kind, const std::vector<std::string>& files)
{
    ASSERT_FALSE(files.empty()) << "no " << kind << " files in " << BRINMOOR_DATA_DIR;
    TempFolder folder;
    std::size_t copies = 0;
    std::size_t stopped = 0;
    std::vector<Child> running;
    auto reap = [&running, &stopped](bool all)
    {
        while (!running.empty() && (all || running.size() >= kParallelChildren))
        {
            for (auto it = running.begin(); it != running.end();)
            {
                int status = 0;
                const pid_t done = waitpid(it->pid, &status, WNOHANG);
                if (done == it->pid)
                {
                    ExpectLoadedOrOneMessage(*it, status, stopped);
                    it = running.erase(it);
                }
                else if (std::chrono::steady_clock::now() - it->started > kPatience)
                {
                    kill(it->pid, SIGKILL);
                    waitpid(it->pid, &status, 0);
                    ADD_FAILURE() << it->file << ": " << it->label << ": hangs";
                    it = running.erase(it);
                }
                else
                {
                    ++it;
                }
            }
            std::this_thread::sleep_for(kPollInterval);
        }
    };
    for (const std::string& source : files)
    {
        const std::string stored = ReadTestFile(source);
        const std::string name = std::filesystem::path(source).filename().string();
        for (const Mutation& mutation : MutationsOf(stored))
        {
            const std::string copy = folder.File(std::to_string(copies) + "-" + name);
            const std::string errPath = folder.File(std::to_string(copies) + ".err");
            ++copies;
            WriteTestFile(copy, mutation.bytes);
            reap(false);
            Child child = Start(kind, copy, mutation.label, errPath);
            ASSERT_NE(child.pid, -1) << "cannot start " << MUTATION_LOADER;
            running.push_back(child);
        }
    }
    reap(true);
    // The loaders read what they were given: some damage must stop them.
    EXPECT_GT(stopped, 0u) << "no copy of the " << kind << " files stopped the game";
}

// The shipped .arc files in folder whose names satisfy the test.
template <typename Test> std::vector<std::string> DataFiles(const std::string& folder, Test test)
{
    std::vector<std::string> files;
    if (!std::filesystem::is_directory(folder))
    {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".arc" && test(name))
        {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DataMutationTest, GlobalDataLoadsOrStopsWithOneMessage)
{
    CheckMutations("global", DataFiles(BRINMOOR_DATA_DIR, [](const std::string& name)
                                       { return name == "Game_GlobalData.arc"; }));
}

TEST(DataMutationTest, CombatFilesLoadOrStopWithOneMessage)
{
    CheckMutations("combat", DataFiles(BRINMOOR_DATA_DIR, [](const std::string& name)
                                       { return name.starts_with("Combat"); }));
}

TEST(DataMutationTest, IslandLevelsLoadOrStopWithOneMessage)
{
    CheckMutations("island",
                   DataFiles(std::string(BRINMOOR_DATA_DIR) + "/levels",
                             [](const std::string& name) { return name.starts_with("island"); }));
}

// The other levels, and any other data file (the editor's palette), through the level
// schema.
TEST(DataMutationTest, LevelsAndOtherFilesLoadOrStopWithOneMessage)
{
    std::vector<std::string> files =
        DataFiles(std::string(BRINMOOR_DATA_DIR) + "/levels",
                  [](const std::string& name) { return !name.starts_with("island"); });
    for (const std::string& other :
         DataFiles(BRINMOOR_DATA_DIR, [](const std::string& name)
                   { return name != "Game_GlobalData.arc" && !name.starts_with("Combat"); }))
    {
        files.push_back(other);
    }
    if (files.empty())
    {
        GTEST_SKIP() << "no level files are shipped yet";
    }
    CheckMutations("level", files);
}

} // namespace
