#pragma once

#include "core/ArcNode.h"
#include "world/common/ElementKind.h"

#include <span>
#include <string>
#include <vector>

// What the game's loader of a level stops on, so that the editor shows it with the game's
// own words: the number parameters an element must carry and the elements a level must
// hold. The sea's own level file and any level with a "Ship" are the sea's, any other an
// island's: each world needs its start element, and the two share kind names ("Island",
// "Rapids") that they read differently.
class LevelNeeds
{
public:
    // Picks the world whose loader reads a level of elements named kinds at path, relative
    // to the game directory.
    LevelNeeds(const std::vector<std::string>& kinds, const std::string& path);
    // Picks the world whose loader reads the parsed level at path.
    LevelNeeds(const ArcNode& level, const std::string& path);
    // Picks the world whose loader reads a level of the parsed elements at path.
    LevelNeeds(const ArcNodes& elements, const std::string& path);

    // True when the sea's loader reads the level, false for an island's.
    bool Sea() const { return sea; }

    // The numbers element must carry; none for a kind the world does not know, which the
    // game skips.
    std::vector<std::string> Of(const ArcNode& element) const;
    // The elements the world needs that the level lacks, in the order the game checks them.
    std::vector<RequiredElement> Missing() const;

private:
    std::vector<std::string> kinds;
    bool sea;
};
