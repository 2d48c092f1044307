/*
 * Locates the folder that holds the game's assets and makes it the working directory.
 * EnterDataDirectory drives the rest: it builds the candidate list from the program's folder and
 * the environment variable, takes the first one that fits, and changes into it. The same list
 * feeds the error message, so the message names exactly the folders that were tried.
 */
#include "core/DataDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
// The installed data folder, relative to the program's folder.
constexpr const char* kInstalledDataPath = "../share/brinmoor";
// The folder inside the data folder that every asset path starts with.
constexpr const char* kAssetsFolder = "assets";
// Where Linux shows the running program's own file.
constexpr const char* kProgramLink = "/proc/self/exe";

// path made absolute and tidied ("bin/../share" becomes "share"); path itself when the
// working directory cannot be read.
std::string Tidy(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // The tidying works on the text alone and does not follow symbolic links.
    return (error ? path : absolute).lexically_normal().string();
}
} // namespace

std::vector<std::string> DataDirectoryCandidates(const std::string& programDirectory,
                                                 const char* dataOverride)
{
    if (dataOverride != nullptr && dataOverride[0] != '\0')
    {
        return {Tidy(dataOverride)};
    }
    const std::filesystem::path program(programDirectory);
    // For a program in /opt/game/bin the second candidate becomes /opt/game/share/brinmoor.
    return {Tidy(program), Tidy(program / kInstalledDataPath)};
}

std::string FindDataDirectory(const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates)
    {
        std::error_code error;
        // With the error argument, a missing or unreadable folder counts as no match instead of
        // throwing.
        if (std::filesystem::is_directory(std::filesystem::path(candidate) / kAssetsFolder, error))
        {
            return candidate;
        }
    }
    return std::string();
}

std::string MissingDataMessage(const std::vector<std::string>& candidates)
{
    std::string message = "Brinmoor Voyages cannot find its game data (an \"assets\" folder); "
                          "it looked in";
    for (std::size_t i = 0; i < candidates.size(); ++i)
    {
        message += (i == 0 ? " " : ", ") + candidates[i];
    }
    return message + ". Set " + kDataDirectoryVariable + " to the folder that holds assets.";
}

std::string ProgramDirectory()
{
    std::error_code error;
    // The link gives the program's real file whatever the working directory is or however it was
    // started.
    const std::filesystem::path program = std::filesystem::read_symlink(kProgramLink, error);
    return error ? std::string() : program.parent_path().string();
}

bool EnterDataDirectory()
{
    const std::vector<std::string> candidates =
        DataDirectoryCandidates(ProgramDirectory(), std::getenv(kDataDirectoryVariable));
    const std::string found = FindDataDirectory(candidates);
    std::error_code error;
    if (!found.empty())
    {
        // A folder that is found but cannot be entered sets error and ends in the same report as
        // no folder at all.
        std::filesystem::current_path(found, error);
    }
    if (found.empty() || error)
    {
        std::fprintf(stderr, "%s\n", MissingDataMessage(candidates).c_str());
        return false;
    }
    return true;
}
