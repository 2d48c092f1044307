#pragma once

#include <map>
#include <string>

// The global data table: tuning values and the party definition, loaded once at start-up
// from the global data file. Values stay text; readers convert when they read.

// The file the start-up reads the table from.
inline constexpr const char* kGlobalDataPath = "assets/data/Game_GlobalData.arc";

// The table: key text to value text, keys matched exactly.
struct GlobalData
{
    // The file the entries came from, named in fatal data errors.
    std::string path;
    std::map<std::string, std::string> entries;
};

// The one global data table.
extern GlobalData gGlobalData;

// Reads the file (relative to the game directory): every child of its first top-level
// element is one entry, keyed by the child's name, valued by its "value" parameter; a later
// child of the same name wins. False, storing nothing, when the file cannot be read or
// parsed, is cut short or has no top-level element; problem (when given) then says which,
// with the reader's message and byte offset for a corrupt file.
bool LoadGlobalData(const std::string& path, std::string* problem = nullptr);
// The same for the file the game cannot start without: failure is a fatal data error
// naming the file and the problem.
void LoadRequiredGlobalData(const std::string& path);
// The file named in data errors about the table: the one loaded, or the start-up's.
std::string GlobalDataFile();
// The value stored under key, or empty text.
std::string GetGlobalData(const std::string& key);
// The integer under key; a missing or non-numeric value, or one outside the range the key
// can mean (docs/data-files.md), stops the game naming the key.
int GetGlobalDataInt(const std::string& key);
// The number under key; a missing, non-numeric or out-of-range value stops the game.
float GetGlobalDataFloat(const std::string& key);
// Empties the table (at exit).
void ClearGlobalData();
