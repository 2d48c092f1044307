/*
 * Keeps a combatant's health and level in step: damage that empties hp ends in Fall, healing stops
 * at maxHp, and enough experience raises the stats.
 */
#include "entity/Character.h"

#include "core/DebugFlags.h"

#include <algorithm>
#include <climits>
#include <cstdint>

Character::Character(int health, int startLevel, int experience, int attack, int defence,
                     int startSpeed, Skill* startSkill)
    : skill(startSkill), hp(health), maxHp(health), level(startLevel), xp(experience),
      attackPower(attack), defencePower(defence), speed(startSpeed)
{
}

bool Character::IsAI() const
{
    return false;
}

bool Character::IsBoss() const
{
    return false;
}

void Character::AddExperience(int amount)
{
    xp += amount;
    if (xp < xpToNextLevel)
    {
        return;
    }
    level += 1;
    // Doubling saturates instead of overflowing after very many level-ups.
    xpToNextLevel = xpToNextLevel > INT_MAX / 2 ? INT_MAX : xpToNextLevel * 2;
    attackPower += attackGain;
    defencePower += defenceGain;
    speed += speedGain;
    hp += healthGain;
    maxHp += healthGain;
    // With 90 experience and a threshold of 100, gaining 30 gives one level; the surplus 20 is
    // dropped.
    xp = 0;
}

void Character::Heal(int amount)
{
    if (hp <= 0)
    {
        return;
    }
    // Added in 64 bits, since a huge amount could overflow int before the cap at maxHp applies.
    const std::int64_t healed = static_cast<std::int64_t>(hp) + amount;
    hp = static_cast<int>(std::min<std::int64_t>(healed, maxHp));
}

void Character::LoseHp(int amount)
{
    if (!IsAI() && DebugInvulnerable())
    {
        return;
    }
    hp -= amount;
    if (hp <= 0)
    {
        Fall();
    }
}

void Character::Fall()
{
    hp = 0;
    sprite.tint.a = kFallenOpacity;
}
