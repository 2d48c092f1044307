#pragma once

#include "entity/Sprite.h"

#include <string>

struct Skill;

// A combatant: a party member (held in the game state) or, as AICharacter, an enemy of a
// battle. Characters are held by value; a copy shares its portrait's texture.
class Character
{
public:
    // Experience needed for the first level-up.
    static constexpr int kFirstLevelXp = 100;
    // Portrait opacity that marks a fallen combatant.
    static constexpr float kFallenOpacity = 0.5f;

    std::string name;
    // Portrait, drawn 150 by 150 in battle.
    Sprite sprite;
    // Added at each level-up.
    int attackGain = 2;
    int defenceGain = 2;
    int speedGain = 0;
    int healthGain = 5;
    // This battle's initiative roll.
    int initiative = 0;
    // The combatant's one skill, from the skill table.
    Skill* skill = nullptr;
    // Set by "Defend", cleared when the combatant's next turn begins.
    bool isDefending = false;
    // Turns still to be lost to freeze and stun.
    int stunTurns = 0;
    // Turns until the skill can be used again.
    int skillCooldown = 0;
    int hp = 0;
    int maxHp = 0;
    int level = 0;
    int xpToNextLevel = kFirstLevelXp;
    // Experience gathered toward the next level.
    int xp = 0;
    int attackPower = 0;
    int defencePower = 0;
    int speed = 0;

    // A combatant at full health with the given stats.
    Character(int health, int startLevel, int experience, int attack, int defence, int startSpeed,
              Skill* startSkill);
    // Enemies are kept through this base, so they are destroyed through it too.
    virtual ~Character() = default;
    Character(const Character&) = default;
    Character& operator=(const Character&) = default;

    // Called by skills and damage rules to tell enemies from party members.
    virtual bool IsAI() const;
    // Called by skills that stun: bosses are never stunned, and only an enemy can be one.
    virtual bool IsBoss() const;

    // Adds experience and gains at most one level when it reaches the threshold.
    void AddExperience(int amount);
    // Raises hp by amount up to maxHp; a fallen combatant stays fallen.
    void Heal(int amount);
    // Takes amount HP off, falling at 0 or below; party members are spared while the
    // invulnerability debug toggle is on.
    void LoseHp(int amount);
    // Sets hp to exactly 0 and fades the portrait to half opacity.
    void Fall();
    // True when hp is 0 (or below).
    bool IsFallen() const { return hp <= 0; }
};
