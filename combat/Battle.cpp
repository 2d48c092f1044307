/*
 * Runs a battle as a clocked rotation of combatant pointers. Begin copies the enemies out of the
 * combat file, then queues, rolls and sorts; Advance runs the delay and lets NextTurn pick who
 * acts. A computer's turn acts and ends inside Advance, while a party turn stays open until
 * EndTurn restarts the clock. Defend and Flee call it themselves, but Attack and UseSkill do not,
 * so one turn may hold several of them and whoever gives the party's command has to end the turn.
 */
#include "combat/Battle.h"

#include "combat/BattleEvents.h"
#include "combat/CombatFile.h"
#include "core/DebugFlags.h"
#include "core/GameMath.h"
#include "core/GlobalData.h"
#include "entity/GameState.h"
#include "entity/Skill.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Initiative is a roll of 0 to 8.
constexpr double kInitiativeRange = 9.0;
// Attacks by the party under the heavy-hits debug toggle.
constexpr int kHeavyHitFactor = 5;
constexpr double kDefendingFactor = 0.5;
constexpr int kDefenceDivisor = 3;

// An empty side counts as fallen, so a combat file without enemies is won from the start.
bool AnyAlive(const std::vector<Character*>& side)
{
    return std::any_of(side.begin(), side.end(), [](const Character* c) { return c->hp > 0; });
}
} // namespace

Battle::Battle(BattleEvents& listener) : events(listener) {}

void Battle::Begin(const CombatFile& file, const std::vector<Character*>& party)
{
    Clear();
    victory = fled = defeated = bossBattle = false;
    // A file without rewards gives none, whatever the battle before it gave.
    rewards = {};
    if (file.hasRewards)
    {
        rewards = {file.foodReward, file.xpReward, file.hpReward};
    }
    for (const CombatEnemyEntry& entry : file.enemies)
    {
        AICharacter enemy(entry.health, 0, 0, entry.attackPower, entry.defencePower, entry.speed,
                          entry.skill);
        enemy.isBoss = entry.isBoss;
        enemy.name = entry.name;
        bossBattle = bossBattle || enemy.isBoss;
        enemies.push_back(enemy);
    }
    partyMembers = party;
    // Pointers to the enemies are taken only now: adding another could move the vector's elements
    // and leave the rotation dangling.
    BuildTurnOrder();
    StartBattle();
}

// The rotation and the current actor point into enemies, so they have to be emptied along with it.
void Battle::Clear()
{
    enemies.clear();
    partyMembers.clear();
    turnOrder.clear();
    currentActor = nullptr;
}

void Battle::BuildTurnOrder()
{
    FillTurnOrder();
    RollInitiative();
    SortTurnOrder();
}

void Battle::FillTurnOrder()
{
    turnOrder.clear();
    turnOrder.insert(turnOrder.end(), partyMembers.begin(), partyMembers.end());
    for (AICharacter& enemy : enemies)
    {
        turnOrder.push_back(&enemy);
    }
}

void Battle::RollInitiative()
{
    for (Character* combatant : turnOrder)
    {
        combatant->initiative = static_cast<int>(RandomUnit() * kInitiativeRange);
    }
}

void Battle::SortTurnOrder()
{
    // A bubble sort that swaps only strictly smaller sums keeps ties in queue order.
    bool swapped = true;
    while (swapped)
    {
        swapped = false;
        for (size_t i = 0; i + 1 < turnOrder.size(); ++i)
        {
            const Character* first = turnOrder[i];
            const Character* second = turnOrder[i + 1];
            if (first->speed + first->initiative < second->speed + second->initiative)
            {
                std::swap(turnOrder[i], turnOrder[i + 1]);
                swapped = true;
            }
        }
    }
}

void Battle::StartBattle()
{
    EndTurn();
    for (Character* member : partyMembers)
    {
        member->skillCooldown = 0;
        member->stunTurns = 0;
    }
    // EndTurn has just set the clock to 0; starting at -1.25 instead makes the first turn wait 2.5
    // seconds, twice the usual delay.
    turnTimer = -kTurnDelay;
}

bool Battle::Advance(float seconds)
{
    const float threshold = victory || defeated ? kEndDelay : kTurnDelay;
    // Once the delay has run out, nothing happens until EndTurn resets the clock, so a party turn
    // can wait for its command and the battle's end is reported only once.
    if (turnTimer >= threshold)
    {
        return false;
    }
    turnTimer += seconds;
    if (turnTimer < threshold)
    {
        return false;
    }
    if (Over())
    {
        return true;
    }
    NextTurn();
    if (currentActor != nullptr && currentActor->IsAI())
    {
        static_cast<AICharacter*>(currentActor)->Act(*this);
        EndTurn();
    }
    return false;
}

// Each pass drops a fallen combatant, uses up one stun turn or returns, so the loop ends.
void Battle::NextTurn()
{
    while (!turnOrder.empty())
    {
        for (size_t i = 0; i < turnOrder.size(); ++i)
        {
            std::printf("%zu: %s, ", i, turnOrder[i]->name.c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
        currentActor = turnOrder.front();
        // A defence holds until the defender's own next turn comes up, even one lost to a stun.
        currentActor->isDefending = false;
        turnOrder.pop_front();
        if (currentActor->hp <= 0)
        {
            continue;
        }
        turnOrder.push_back(currentActor);
        if (currentActor->stunTurns > 0)
        {
            currentActor->stunTurns -= 1;
            continue;
        }
        // A cooldown set to 2 reads 1 on the next turn, which still blocks an enemy's skill, and 0
        // on the one after. Turns lost to a stun do not shorten it.
        if (currentActor->skillCooldown > 0)
        {
            currentActor->skillCooldown -= 1;
        }
        events.OnTurnStarted(*currentActor);
        return;
    }
    currentActor = nullptr;
}

void Battle::EndTurn()
{
    turnTimer = 0.0f;
    victory = !AnyAlive(EnemyPointers());
    defeated = std::none_of(partyMembers.begin(), partyMembers.end(),
                            [](const Character* member) { return member->hp >= 1; });
    events.OnTurnEnded();
}

std::vector<Character*> Battle::EnemyPointers()
{
    std::vector<Character*> pointers;
    for (AICharacter& enemy : enemies)
    {
        pointers.push_back(&enemy);
    }
    return pointers;
}

bool Battle::AwaitingCommand() const
{
    // After EndTurn currentActor still names the last to act, so the clock check is what holds
    // commands back during the delay.
    return !Over() && currentActor != nullptr && !currentActor->IsAI() && turnTimer >= kTurnDelay;
}

// Heavy hits ignore defence altogether, and a defending target halves the blow instead of using
// its defence power. Otherwise a third of the defence, rounded down, comes off: attack 10 against
// defence 8 does 10 - 2 = 8.
int Battle::AttackDamage(const Character& attacker, const Character& target)
{
    int damage = 0;
    if (!attacker.IsAI() && DebugHeavyHits())
    {
        damage = attacker.attackPower * kHeavyHitFactor;
    }
    else if (target.isDefending)
    {
        damage = static_cast<int>(attacker.attackPower * kDefendingFactor);
    }
    else
    {
        damage = attacker.attackPower - target.defencePower / kDefenceDivisor;
    }
    // A weak blow on a strong defence does nothing; it never heals the target.
    return std::max(0, damage);
}

void Battle::Attack(Character& attacker, Character& target)
{
    const int damage = AttackDamage(attacker, target);
    target.LoseHp(damage);
    events.OnAttack(attacker, target, damage);
}

void Battle::UseSkill(Skill& skill, Character& caster, Character& target)
{
    // Read before the effect runs, so the event gets the change: 20 down to 14 is reported as -6.
    const int hpBefore = target.hp;
    skill.effect(caster, target);
    caster.skillCooldown = skill.cooldown;
    events.OnSkill(skill, caster, target, target.hp - hpBefore);
}

void Battle::Defend()
{
    if (currentActor == nullptr)
    {
        return;
    }
    currentActor->isDefending = true;
    events.OnDefend(*currentActor);
    EndTurn();
}

bool Battle::FleeSucceeds(double roll, int randMax, int required, bool boss)
{
    // The comparison is strict: with randMax 100 and required 50, a roll of 0.5 gives 50 and
    // fails, while 0.75 gives 75 and succeeds.
    return !boss && static_cast<int>(roll * randMax) > required;
}

void Battle::Flee()
{
    const int randMax = GetGlobalDataInt("Flee_RandMax");
    const int required = GetGlobalDataInt("Flee_ReqVal");
    const double roll = RandomUnit();
    fled = FleeSucceeds(roll, randMax, required, bossBattle);
    events.OnFlee(fled);
    EndTurn();
}

std::vector<int> Battle::GiveRewards()
{
    gGameState.hunger = std::min(gGameState.hunger + rewards.food, gGameState.maxHunger);
    std::vector<int> levelsGained;
    for (Character* member : partyMembers)
    {
        // Noted before AddExperience, so the difference is what this reward gave; a member without
        // a gain still gets an entry of 0.
        const int levelBefore = member->level;
        member->Heal(rewards.hp);
        member->AddExperience(rewards.xp);
        levelsGained.push_back(member->level - levelBefore);
    }
    return levelsGained;
}
