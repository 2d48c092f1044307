#pragma once

#include "combat/AICharacter.h"

#include <deque>
#include <span>
#include <vector>

class BattleEvents;
struct CombatFile;
struct Skill;

// The battle's rules, without a screen: the party against the enemies of a combat file.
// Combatants act in initiative order; the turn clock waits a delay after every action; a
// party member's turn waits for a command, the computer's turns act at once. The battle ends
// in flight, defeat or victory. What happens is told to its BattleEvents.
class Battle
{
public:
    // Seconds from one action to the next turn, and from the last action to the end.
    static constexpr float kTurnDelay = 1.25f;
    static constexpr float kEndDelay = 2.5f;

    // The rewards of an ordinary victory.
    struct Rewards
    {
        int food = 0;
        int xp = 0;
        int hp = 0;
    };

    // A battle that tells events (which outlives it) what happens.
    explicit Battle(BattleEvents& events);

    // Sets up the battle of a read combat file against the party (not owned, slot order):
    // its enemies and rewards, the turn order, and the opening delay.
    void Begin(const CombatFile& file, const std::vector<Character*>& party);
    // Forgets the combatants; the outcome of the last battle stays readable.
    void Clear();

    // Runs the turn clock on by seconds; once the delay after the last action runs out, the
    // next turn begins (a computer's turn acts at once). True on the call on which the
    // delay runs out with the battle over.
    bool Advance(float seconds);
    // True while a party member's turn waits for a command.
    bool AwaitingCommand() const;

    // Called by the party's Attack command and by the computer's turns: a basic attack.
    void Attack(Character& attacker, Character& target);
    // Called by the party's skill command and by the computer's turns: casts a skill.
    void UseSkill(Skill& skill, Character& caster, Character& target);
    // The current actor takes up its defence, which ends the turn.
    void Defend();
    // The party tries to run away, which ends the turn.
    void Flee();
    // Ends the current action: restarts the turn clock and checks for victory and defeat.
    void EndTurn();
    // Hunger, healing and experience for the party after an ordinary victory; the levels
    // each party slot gained.
    std::vector<int> GiveRewards();

    // Fills the turn rotation with the party (slot order), then the enemies (file order).
    void FillTurnOrder();
    // Gives every combatant in the rotation a new initiative roll of 0 to 8.
    void RollInitiative();
    // Orders the rotation by speed plus initiative, highest first; ties keep their order.
    void SortTurnOrder();
    // Moves the rotation on to the next combatant that can act; fallen ones leave it,
    // stunned ones lose the turn.
    void NextTurn();

    // The damage of a basic attack, never below 0.
    static int AttackDamage(const Character& attacker, const Character& target);
    // True when a flight roll in [0, 1] gets away with the given tuning values.
    static bool FleeSucceeds(double roll, int randMax, int required, bool boss);

    // The party in slot order.
    const std::vector<Character*>& PartyMembers() const { return partyMembers; }
    // The enemies in file order.
    std::span<AICharacter> Enemies() { return enemies; }
    std::span<const AICharacter> Enemies() const { return enemies; }
    // The enemies as combatant pointers, in file order.
    std::vector<Character*> EnemyPointers();
    // The remaining turn rotation, front first.
    const std::deque<Character*>& TurnOrder() const { return turnOrder; }
    // Whose turn it is; valid only during a turn.
    Character* CurrentActor() const { return currentActor; }
    // Seconds since the last action.
    float TurnTimer() const { return turnTimer; }
    bool Victory() const { return victory; }
    bool Fled() const { return fled; }
    bool Defeated() const { return defeated; }
    // True once the battle has ended in one of its three ways.
    bool Over() const { return victory || defeated || fled; }
    bool BossBattle() const { return bossBattle; }
    const Rewards& GetRewards() const { return rewards; }

private:
    // Builds the rotation, rolls initiative and sorts it.
    void BuildTurnOrder();
    // Ends the opening "turn", clears the party's cooldowns and stuns, and waits the
    // opening delay.
    void StartBattle();

    BattleEvents& events;
    std::deque<Character*> turnOrder;
    std::vector<Character*> partyMembers;
    std::vector<AICharacter> enemies;
    Character* currentActor = nullptr;
    float turnTimer = 0.0f;
    bool victory = false;
    bool fled = false;
    bool defeated = false;
    bool bossBattle = false;
    Rewards rewards;
};
