#pragma once

class Character;
struct Skill;

// What the battle's rules tell whoever shows the battle; each call comes after the rules
// have changed the combatants.
class BattleEvents
{
public:
    virtual ~BattleEvents() = default;

    // Called when a combatant's turn begins and it can act.
    virtual void OnTurnStarted(Character& actor) = 0;
    // Called when an action has ended the turn (also once as the battle starts).
    virtual void OnTurnEnded() = 0;
    // Called after a basic attack took damage off the target (nothing when it is spared).
    virtual void OnAttack(Character& attacker, Character& target, int damage) = 0;
    // Called after a skill changed the target's HP by change (0 when it did not).
    virtual void OnSkill(Skill& skill, Character& caster, Character& target, int change) = 0;
    // Called after the actor took up its defence.
    virtual void OnDefend(Character& actor) = 0;
    // Called after a flight roll; escaped tells whether the party got away.
    virtual void OnFlee(bool escaped) = 0;
};
