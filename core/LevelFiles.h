#pragma once

#include <string>

// Where levels are read and written. The game ships its levels in assets/data/levels/ of its
// data folder; the levels a player saves in the editor go to the levels folder of the
// player's data folder ($XDG_DATA_HOME/brinmoor/levels), so the shipped files are never
// written. A level is read from the player's copy when there is one, else from the shipped
// file of the same name: a designer's edit of a shipped level is the one that plays.

// The shipped levels' folder, relative to the data folder, as the game names its levels.
inline constexpr const char* kShippedLevelFolder = "assets/data/levels/";
// The shipped sea, relative to the data folder.
inline constexpr const char* kShippedSeaLevel = "assets/data/levels/overworld.arc";

// The player's levels folder, or empty text when there is no home folder to keep it in.
std::string PlayerLevelFolder();
// The player's copy of a level file ("island1.arc"): where the editor saves it. Empty text
// when there is no player's levels folder.
std::string PlayerLevelFile(const std::string& fileName);
// The file to read a level from: for a path in the shipped folder, the player's copy of the
// same file when there is one; else the path as it is.
std::string LevelFileToRead(const std::string& levelPath);
