#pragma once

#include "combat/Character.h"

// An enemy of a battle, controlled by the computer.
class AICharacter : public Character
{
public:
    // Bosses act by a fixed pattern and are never stunned.
    bool isBoss = false;

    using Character::Character;

    // Called by skills and damage rules: enemies are computer-controlled.
    bool IsAI() const override;
};

// Step of the bosses' action pattern; starts at 0 and carries over between boss battles
// and new games.
extern int bossTurn;
