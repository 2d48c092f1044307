#pragma once

#include <string>
#include <vector>

class ArcNode;

// The number parameters the game's loader of a level stops on when they are missing, so
// that the editor refuses a level the game would refuse. A level with a "Ship" is the
// sea's, any other an island's: each world needs its start element, and the two share
// kind names ("Island", "Rapids") that they read differently.
class LevelNeeds
{
public:
    // Picks the world whose loader reads level.
    explicit LevelNeeds(const ArcNode& level);

    // The numbers element must carry; none for a kind the world does not know, which the
    // game skips.
    std::vector<std::string> Of(const ArcNode& element) const;

private:
    bool sea;
};
