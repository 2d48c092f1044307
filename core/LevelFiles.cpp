/*
 * Builds the paths of the player's own levels and chooses between such a copy and the shipped
 * file. An unknown data folder travels up as empty text, which LevelFileToRead takes to mean there
 * is no copy.
 */
#include "core/LevelFiles.h"

#include "core/PlayerFolders.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
// The player's levels, inside the player's data folder.
constexpr const char* kPlayerLevelFolderName = "levels";
} // namespace

std::string PlayerLevelFolder()
{
    const std::string data = PlayerDataFolder();
    return data.empty() ? data : data + "/" + kPlayerLevelFolderName;
}

std::string PlayerLevelFile(const std::string& fileName)
{
    const std::string folder = PlayerLevelFolder();
    return folder.empty() ? folder : folder + "/" + fileName;
}

std::string LevelFileToRead(const std::string& levelPath)
{
    const std::size_t folderLength = std::strlen(kShippedLevelFolder);
    if (levelPath.compare(0, folderLength, kShippedLevelFolder) != 0)
    {
        return levelPath;
    }
    // "assets/data/levels/island1.arc" loses its first 19 characters, leaving "island1.arc".
    const std::string own = PlayerLevelFile(levelPath.substr(folderLength));
    std::error_code ignored;
    // Given an error code, the check returns false instead of throwing, so the shipped path is
    // used.
    return !own.empty() && std::filesystem::is_regular_file(own, ignored) ? own : levelPath;
}
