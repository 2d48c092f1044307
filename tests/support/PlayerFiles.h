#pragma once

#include <cstdlib>
#include <string>

// Where the game a test starts keeps the player's files, by the XDG folders the test program
// points into its private home (support/PrivateHome.cpp): the log, and the levels the editor
// saves.

// The game's folder inside the base folder that variable names.
inline std::string PlayerFolderOf(const char* variable)
{
    const char* base = std::getenv(variable);
    return std::string(base != nullptr ? base : "") + "/brinmoor";
}

// The game's log.
inline std::string PlayerLogFile()
{
    return PlayerFolderOf("XDG_STATE_HOME") + "/log.txt";
}

// The folder of the levels the editor saves.
inline std::string PlayerLevelsFolder()
{
    return PlayerFolderOf("XDG_DATA_HOME") + "/levels";
}
