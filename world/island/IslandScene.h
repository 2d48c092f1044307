#pragma once

#include "core/Scene.h"

#include <string>

// The on-foot scene of one island, held by value by its overworld Island.
// Placeholder while the island is being built: levelName, loaded, Load and Initialize
// are final.
class IslandScene : public Scene
{
public:
    // File name of the island level, relative to "assets/data/levels/".
    std::string levelName;
    // Load has run: an island is built only once.
    bool loaded = false;
};
