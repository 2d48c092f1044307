#include "combat/AICharacter.h"

#include "combat/Battle.h"
#include "core/GameMath.h"
#include "entity/Skill.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Above this roll an ordinary enemy attacks; at or below it, it casts when it can.
constexpr double kSkillChance = 0.33;
// Pattern steps: the opening sweep, the stunning turns on either pair and the wrap-around.
constexpr int kStunOddPairFirst = 4;
constexpr int kStunOddPairLast = 5;
constexpr int kWrapStep = 1;

// Casts a boss skill from the table on each of the party slots given.
void CastOn(Battle& battle, Character& boss, const char* skillKey, std::initializer_list<int> slots)
{
    Skill* skill = LookupSkill(skillKey);
    for (int slot : slots)
    {
        if (slot < static_cast<int>(battle.PartyMembers().size()))
        {
            battle.UseSkill(*skill, boss, *battle.PartyMembers()[slot]);
        }
    }
}

// Attacks each of the party slots given.
void AttackSlots(Battle& battle, Character& boss, std::initializer_list<int> slots)
{
    for (int slot : slots)
    {
        if (slot < static_cast<int>(battle.PartyMembers().size()))
        {
            battle.Attack(boss, *battle.PartyMembers()[slot]);
        }
    }
}
} // namespace

bool AICharacter::IsAI() const
{
    return true;
}

bool AICharacter::IsBoss() const
{
    return isBoss;
}

Character* AICharacter::PickTarget(Battle& battle) const
{
    const std::vector<Character*>& party = battle.PartyMembers();
    if (std::none_of(party.begin(), party.end(), [](const Character* m) { return m->hp > 0; }))
    {
        return nullptr;
    }
    const int count = static_cast<int>(party.size());
    while (true)
    {
        // RandomUnit can return exactly 1: that roll picks the last member.
        const int t = std::min(count - 1, static_cast<int>(RandomUnit() * count));
        if (party[t]->hp > 0)
        {
            return party[t];
        }
    }
}

void AICharacter::Act(Battle& battle)
{
    Character* target = PickTarget(battle);
    if (target == nullptr)
    {
        return;
    }
    if (isBoss)
    {
        ActAsBoss(battle, *target);
        return;
    }
    const double roll = RandomUnit();
    if (roll > kSkillChance || skillCooldown > 0 || skill == nullptr)
    {
        battle.Attack(*this, *target);
    }
    else
    {
        battle.UseSkill(*skill, *this, *target);
    }
}

void AICharacter::ActAsBoss(Battle& battle, Character& target)
{
    if (bossTurn == 0)
    {
        CastOn(battle, *this, "Boss Skill 1", {0, 1, 2, 3});
        bossTurn += 1;
    }
    else if (skillCooldown <= 0)
    {
        CastOn(battle, *this, "Boss Skill 3", {0, 1, 2, 3});
        bossTurn += 1;
    }
    else if (bossTurn > kStunOddPairLast)
    {
        CastOn(battle, *this, "Boss Skill 2", {0, 2});
        AttackSlots(battle, *this, {0, 2});
        // The pattern wraps round and at once takes its first attack step.
        bossTurn = kWrapStep;
        battle.Attack(*this, target);
        bossTurn += 1;
    }
    else if (bossTurn >= kStunOddPairFirst)
    {
        CastOn(battle, *this, "Boss Skill 2", {1, 3});
        AttackSlots(battle, *this, {1, 3});
        bossTurn += 1;
    }
    else
    {
        // Odd steps attack; even steps let the turn pass.
        if (bossTurn % 2 != 0)
        {
            battle.Attack(*this, target);
        }
        bossTurn += 1;
    }
}
