#pragma once

#include "core/DataError.h"

#include <string>

// The values each number parameter of a level file can mean, by the parameter's name: a
// name means the same in every element kind and child that has it ("width" is a size in a
// "CollisionMask" and in a "Graphic", "x" a position or an offset). The game's loaders and
// the level editor's reader check values against these, so that a file the editor loads
// is one the game runs. docs/level-files.md lists them.

// The range of a number parameter; any finite number for a name not listed.
FloatRange LevelNumberRange(const std::string& parameter);
// The range of an integer parameter; any integer for a name not listed.
IntRange LevelIntegerRange(const std::string& parameter);
// True when the name is listed as an integer parameter.
bool IsLevelIntegerParameter(const std::string& parameter);
// True when the name is listed as a number parameter.
bool IsLevelNumberParameter(const std::string& parameter);
