// ArcNode's loading and saving through the game's whole-file services. Kept apart from
// the format itself so that tools and the fuzzer build the parser without the game.
#include "core/ArcNode.h"
#include "core/GameApp.h"

namespace
{
// Logs why a file that was read cannot be used as it was written, if it cannot.
void LogLoadProblem(const ArcNode::LoadReport& found, const std::string& path)
{
    if (found.tooLarge)
    {
        gGameApp->LogError(path + ": " + found.Failure());
    }
    else if (!found.parsed)
    {
        gGameApp->LogError(found.error.message);
        gGameApp->LogError("Error parsing file: " + path);
    }
    else if (found.read && !found.end.Damage().empty())
    {
        gGameApp->LogWarning(path + ": " + found.end.Damage() + "; it is read as far as it goes");
    }
}
} // namespace

bool ArcNode::LoadFromFile(bool relative, const std::string& path, LoadReport* report,
                           std::size_t largest)
{
    LoadReport found;
    std::string content;
    found.read = gGameApp->ReadWholeFile(path, relative, content);
    found.size = content.size();
    // A file too large for its loader is refused before any of it is parsed into memory.
    found.tooLarge = found.size > largest;
    if (!found.tooLarge)
    {
        found.parsed = ParseScrambled(std::move(content), &found.error, &found.end);
    }
    LogLoadProblem(found, path);
    const bool parsed = found.parsed;
    if (report != nullptr)
    {
        *report = std::move(found);
    }
    return parsed;
}

bool ArcNode::SaveToFile(const std::string& path, bool overwrite, bool relative) const
{
    std::string bytes;
    Serialize(bytes);
    Scramble(bytes.data(), bytes.size());
    const int mode = overwrite ? GameApp::kWriteCreateOrTruncate : GameApp::kWriteCreateNew;
    return gGameApp->WriteWholeFile(std::move(bytes), path, mode, relative);
}
