#include "core/GlobalData.h"

#include "core/ArcNode.h"
#include "core/DataError.h"

GlobalData gGlobalData;

namespace
{
// The parameter of an entry that holds its value.
constexpr const char* kValueParameter = "value";
// The party members the "CharacterN_" keys are written for.
constexpr int kPartyKeyMembers = 4;

// Meters, health, attack and defence are counts the HUD and the battle texts show.
constexpr int kLargestCount = 1000000;
// Thrust beyond this flies the ship or the walker further in a frame than the view shows.
constexpr float kFastestThrust = 100000.0f;
// A friction of 1 never slows down, so the top speed would grow without end.
constexpr float kMostFriction = 0.999f;
constexpr float kMostTurnPerSpeed = 1.0f;
// Radians a turn may take in one frame: half a circle.
constexpr float kMostTurnPerFrame = 3.14159265f;

// The values each integer key can mean; keys not listed take any integer.
const std::map<std::string, IntRange>& IntegerRanges()
{
    static const std::map<std::string, IntRange> ranges = []
    {
        std::map<std::string, IntRange> table = {
            {"Ship_Health", {1, kLargestCount}},
            {"Starting_HungerMeter", {1, kLargestCount}},
            {"Health_Reduction_From_Hunger", {0, kLargestCount}},
            {"Flee_RandMax", {0, kLargestCount}},
            {"Flee_ReqVal", {0, kLargestCount}},
        };
        for (int member = 1; member <= kPartyKeyMembers; ++member)
        {
            const std::string prefix = "Character" + std::to_string(member);
            table[prefix + "_Health"] = {1, kLargestCount};
            table[prefix + "_AttackPower"] = {0, kLargestCount};
            table[prefix + "_DefencePower"] = {0, kLargestCount};
        }
        return table;
    }();
    return ranges;
}

// The values each number key can mean; keys not listed take any finite number.
const std::map<std::string, FloatRange>& NumberRanges()
{
    static const std::map<std::string, FloatRange> ranges = {
        {"Ship_Velocity", {0.0f, kFastestThrust}},
        {"Ship_RotationSpeed", {0.0f, kMostTurnPerSpeed}},
        {"Ship_Friction", {0.0f, kMostFriction}},
        {"Ship_MinRotationSpeed", {0.0f, kMostTurnPerFrame}},
        {"Player_Velocity", {0.0f, kFastestThrust}},
        {"Player_RotationSpeed", {0.0f, kMostTurnPerSpeed}},
        {"Player_Friction", {0.0f, kMostFriction}},
        {"Player_MinRotationSpeed", {0.0f, kMostTurnPerFrame}},
    };
    return ranges;
}

// The range listed for key in table, or whole.
template <typename T>
DataRange<T> RangeOf(const std::map<std::string, DataRange<T>>& table, const std::string& key,
                     const DataRange<T>& whole)
{
    const auto found = table.find(key);
    return found == table.end() ? whole : found->second;
}

// The stored value of a numeric key; stops the game when the key has no value.
const std::string& RequiredValue(const std::string& key)
{
    auto found = gGlobalData.entries.find(key);
    if (found == gGlobalData.entries.end() || found->second.empty())
    {
        FatalDataError(GlobalDataFile(), key, kValueParameter, "missing value");
    }
    return found->second;
}
} // namespace

bool LoadGlobalData(const std::string& path, std::string* problem)
{
    ArcNode root;
    ArcNode::LoadReport report;
    root.LoadFromFile(true, path, &report);
    const std::string failure = report.Failure();
    if (failure.empty())
    {
        gGlobalData.path = path;
        for (const auto& entry : root.children.front()->children)
        {
            gGlobalData.entries[entry->name] = entry->GetParameter(kValueParameter, "");
        }
    }
    root.DeleteChildren();
    root.Clear();
    if (problem != nullptr)
    {
        *problem = failure;
    }
    return failure.empty();
}

void LoadRequiredGlobalData(const std::string& path)
{
    std::string problem;
    if (!LoadGlobalData(path, &problem))
    {
        FatalDataError(path, "", "", problem);
    }
}

std::string GlobalDataFile()
{
    return gGlobalData.path.empty() ? kGlobalDataPath : gGlobalData.path;
}

std::string GetGlobalData(const std::string& key)
{
    auto found = gGlobalData.entries.find(key);
    return found == gGlobalData.entries.end() ? std::string() : found->second;
}

int GetGlobalDataInt(const std::string& key)
{
    return DataTextToInt(RequiredValue(key), GlobalDataFile(), key, kValueParameter,
                         RangeOf(IntegerRanges(), key, kAnyInt));
}

float GetGlobalDataFloat(const std::string& key)
{
    return DataTextToFloat(RequiredValue(key), GlobalDataFile(), key, kValueParameter,
                           RangeOf(NumberRanges(), key, kAnyFloat));
}

void ClearGlobalData()
{
    gGlobalData.entries.clear();
}
