// ArcNode's loading and saving through the game's whole-file services. Kept apart from
// the format itself so that tools and the fuzzer build the parser without the game.
#include "core/ArcNode.h"
#include "core/GameApp.h"

bool ArcNode::LoadFromFile(bool relative, const std::string& path)
{
    ParseError error;
    if (ParseScrambled(gGameApp->ReadWholeFile(path, relative), &error))
    {
        return true;
    }
    gGameApp->LogError(error.message);
    gGameApp->LogError("Error parsing file: " + path);
    return false;
}

bool ArcNode::SaveToFile(const std::string& path, bool overwrite, bool relative) const
{
    std::string bytes;
    Serialize(bytes);
    Scramble(bytes.data(), bytes.size());
    const int mode = overwrite ? GameApp::kWriteCreateOrTruncate : GameApp::kWriteCreateNew;
    return gGameApp->WriteWholeFile(std::move(bytes), path, mode, relative);
}
