#pragma once

#include "entity/Character.h"

#include <vector>

// The play state that outlives every scene: the ship's health, the hunger meter and the
// party of four. Rebuilt from the global data table whenever a new game begins.
class GameState
{
public:
    // Members in a freshly reset party; a member's index is its party slot.
    static constexpr int kPartySize = 4;

    int maxShipHealth = 0;
    int maxHunger = 0;
    // Never above maxShipHealth; the game is over when a hit brings it to 0.
    int shipHealth = 0;
    // Always between 0 and maxHunger.
    int hunger = 0;
    // Character1 to Character4 in slot order after a reset.
    std::vector<Character> party;
};

// The one play state.
extern GameState gGameState;

// Rebuilds both meters and the four party members from the global data table.
void ResetGameState();
// Gives the members in slots 0 to 3 the portrait that fits their level.
void RefreshPartySprites();
// Takes the hunger damage off every member; true when the whole party has fallen.
bool ApplyHungerDamage();
// Heals every living member by percent of its maximum HP (truncated).
void HealPartyPercent(int percent);
// One step of a play scene's hunger clock by dt seconds: every whole second the meter
// drops by one, and while it is empty the party takes hunger damage once every ten
// seconds (counted all the time). True when that damage has made the whole party fall.
bool AdvanceHungerClock(float& tick, float& seconds, float dt);
