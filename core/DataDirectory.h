#pragma once

// Where the game finds its data: the folder that holds assets/. The game reads every asset
// by a path relative to that folder, so the program makes it its working directory before
// anything else runs. It is looked for, in order:
//   1. the folder named by the environment variable BRINMOOR_DATA_DIR, when it is set (and
//      then only there, so a wrong setting is reported rather than quietly passed over);
//   2. the folder of the program itself (the build tree, where the content build writes
//      assets/ next to the binary);
//   3. ../share/brinmoor beside the program's folder (an installed tree: bin/ and
//      share/brinmoor/ under one prefix).

#include <string>
#include <vector>

// The environment variable that names the data folder.
inline constexpr const char* kDataDirectoryVariable = "BRINMOOR_DATA_DIR";

// The folders to look in, in order, for a program in programDirectory; dataOverride is the
// value of BRINMOOR_DATA_DIR (null or empty when it is not set).
std::vector<std::string> DataDirectoryCandidates(const std::string& programDirectory,
                                                 const char* dataOverride);
// The first of candidates that holds an assets folder, or empty text when none does.
std::string FindDataDirectory(const std::vector<std::string>& candidates);
// The sentence that says no data was found and lists every folder looked in.
std::string MissingDataMessage(const std::vector<std::string>& candidates);
// The folder of the running program, or empty text when it cannot be read.
std::string ProgramDirectory();
// Finds the data folder for the running program and makes it the working directory. When
// there is none, prints MissingDataMessage to standard error and returns false.
bool EnterDataDirectory();
