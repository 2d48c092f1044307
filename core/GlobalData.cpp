#include "core/GlobalData.h"

#include "core/ArcNode.h"
#include "core/DataError.h"

GlobalData gGlobalData;

namespace
{
// The parameter of an entry that holds its value.
constexpr const char* kValueParameter = "value";

// The file named in fatal data errors: the one loaded, or the start-up's when none was.
std::string DataFile()
{
    return gGlobalData.path.empty() ? kGlobalDataPath : gGlobalData.path;
}

// The stored value of a numeric key; stops the game when the key has no value.
const std::string& RequiredValue(const std::string& key)
{
    auto found = gGlobalData.entries.find(key);
    if (found == gGlobalData.entries.end() || found->second.empty())
    {
        FatalDataError(DataFile(), key, kValueParameter, "missing value");
    }
    return found->second;
}
} // namespace

bool LoadGlobalData(const std::string& path, std::string* problem)
{
    ArcNode root;
    ArcNode::LoadReport report;
    root.LoadFromFile(true, path, &report);
    std::string failure = report.Failure();
    if (failure.empty() && root.children.empty())
    {
        failure = report.end.Damage();
    }
    if (failure.empty())
    {
        gGlobalData.path = path;
        for (const ArcNode* entry : root.children.front()->children)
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

std::string GetGlobalData(const std::string& key)
{
    auto found = gGlobalData.entries.find(key);
    return found == gGlobalData.entries.end() ? std::string() : found->second;
}

int GetGlobalDataInt(const std::string& key)
{
    return DataTextToInt(RequiredValue(key), DataFile(), key, kValueParameter);
}

float GetGlobalDataFloat(const std::string& key)
{
    return DataTextToFloat(RequiredValue(key), DataFile(), key, kValueParameter);
}

void ClearGlobalData()
{
    gGlobalData.entries.clear();
}
