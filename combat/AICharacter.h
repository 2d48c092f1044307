#pragma once

#include "entity/Character.h"

class Battle;

// An enemy of a battle, controlled by the computer.
class AICharacter : public Character
{
public:
    // Bosses act by a fixed pattern and are never stunned.
    bool isBoss = false;
    // Step of a boss's action pattern. Every battle builds its enemies afresh from the
    // combat file, so each boss battle starts the pattern at 0 (also after a new game).
    int bossTurn = 0;

    using Character::Character;

    // Called by skills and damage rules: enemies are computer-controlled.
    bool IsAI() const override;
    // Called by skills that stun: true for the boss.
    bool IsBoss() const override;

    // Called by the battle when this enemy's turn begins: attacks or casts on the party
    // through the battle's Attack and UseSkill. Ordinary enemies choose at random, bosses
    // follow their pattern.
    void Act(Battle& battle);

private:
    // A random living party member, or null when none is left.
    Character* PickTarget(Battle& battle) const;
    // One turn of the boss pattern, driven by bossTurn.
    void ActAsBoss(Battle& battle, Character& target);
};
