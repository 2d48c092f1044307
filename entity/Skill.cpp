/*
 * Holds the fixed table of battle skills and the functions they run, and finds a skill in it by
 * its key. An effect function prints its line, then calls LoseHp or Heal on the target, and some
 * go on to try a stun. Both lookups search through FindSkill and differ in how they treat a key
 * that is not there. The pointers they hand out lead to the table's own entries, which last as
 * long as the program, so callers must not delete them, and a change made through one, such as
 * loading its sound, is seen by other holders of that skill.
 */
#include "entity/Skill.h"

#include "core/DataError.h"
#include "entity/Character.h"

#include <cstdio>
#include <string_view>

namespace
{
constexpr int kStunTurns = 2;
constexpr int kSkillCooldown = 2;
constexpr int kHeavyStrikeDamage = 9;
constexpr int kStabBonus = 5;
constexpr int kHealBonus = 8;
constexpr int kBossSkillOneLowLevelDamage = 15;
constexpr int kBossSkillOneDamage = 11;
constexpr int kBossSkillOneLevelLimit = 2;
constexpr int kBossSkillThreeDamage = 12;

constexpr int kEffectEmitterStrike = 1;
constexpr int kEffectEmitterSpell = 2;
constexpr int kEffectEmitterHeal = 4;
constexpr int kEffectEmitterHeavy = 5;

constexpr const char* kAttackSound = "assets/audio/sfx/SFX_Attack_1.ogg";
constexpr const char* kHealSound = "assets/audio/sfx/SFX_HealSpell_1.ogg";
constexpr const char* kSpellSound = "assets/audio/sfx/SFX_OffensiveSpell_1.ogg";

// Every effect announces itself on a line of standard output.
void Announce(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    // Flushing makes the line appear at once even when standard output is buffered.
    std::fflush(stdout);
}

// Freezes the target for two turns unless it is still frozen or is a boss.
void StunTarget(Character& target)
{
    // A running stun is not extended: a target with one turn left keeps that one.
    if (target.stunTurns == 0 && !target.IsBoss())
    {
        target.stunTurns = kStunTurns;
    }
}

// The caster goes unnamed because the damage is fixed, yet the parameter must stay to match
// SkillEffect.
void HeavyStrike(Character&, Character& target)
{
    Announce("USE TEST SKILL!");
    target.LoseHp(kHeavyStrikeDamage);
}

void Stab(Character& caster, Character& target)
{
    Announce("Stab!");
    // A level 3 caster deals 3 + 5 = 8.
    target.LoseHp(caster.level + kStabBonus);
}

void HealSpell(Character& caster, Character& target)
{
    Announce("Heal!");
    target.Heal(caster.level + kHealBonus);
}

// Deals what Stab does, and the damage comes before the stun is tried, so a target that cannot be
// stunned is still hit.
void Frost(Character& caster, Character& target)
{
    Announce("Freeze!");
    target.LoseHp(caster.level + kStabBonus);
    StunTarget(target);
}

void Stun(Character& caster, Character& target)
{
    Announce("Stun!");
    target.LoseHp(caster.level);
    StunTarget(target);
}

void BossSkillOne(Character&, Character& target)
{
    Announce("Skill One!");
    // The limit is exclusive: a target at level 1 takes 15, one at level 2 or above takes 11.
    const bool lowLevel = target.level < kBossSkillOneLevelLimit;
    target.LoseHp(lowLevel ? kBossSkillOneLowLevelDamage : kBossSkillOneDamage);
}

void BossSkillTwo(Character& caster, Character& target)
{
    Announce("Skill Two!");
    target.LoseHp(caster.level);
    StunTarget(target);
}

void BossSkillThree(Character&, Character& target)
{
    Announce("Skill Three!");
    target.LoseHp(kBossSkillThreeDamage);
}

// A table row: the key the data files use, and the skill.
struct SkillEntry
{
    // A view is enough because the keys are string literals, which last as long as the program.
    std::string_view key;
    Skill skill;
};

// The fixed skill table, in lookup order; the first entry is the fallback.
SkillEntry gSkillTable[] = {
    {"Test Skill",
     {"Heavy Strike", false, HeavyStrike, kEffectEmitterHeavy, kSkillCooldown, {}, kAttackSound}},
    {"Stab", {"Stab", false, Stab, kEffectEmitterStrike, kSkillCooldown, {}, kAttackSound}},
    {"Heal", {"Heal", true, HealSpell, kEffectEmitterHeal, kSkillCooldown, {}, kHealSound}},
    {"Frost", {"Frost", false, Frost, kEffectEmitterSpell, kSkillCooldown, {}, kHealSound}},
    {"Stun", {"Stun", false, Stun, kEffectEmitterSpell, kSkillCooldown, {}, kSpellSound}},
    {"Boss Skill 1",
     {"Boss Skill 1", false, BossSkillOne, kEffectEmitterSpell, kSkillCooldown, {}, kAttackSound}},
    {"Boss Skill 2",
     {"Boss Skill 2", false, BossSkillTwo, kEffectEmitterSpell, kSkillCooldown, {}, kSpellSound}},
    {"Boss Skill 3",
     {"Boss Skill 3",
      false,
      BossSkillThree,
      kEffectEmitterSpell,
      kSkillCooldown,
      {},
      kAttackSound}},
};
} // namespace

void Skill::PlaySound()
{
    // The record sits in the table entry, so once loaded it serves later uses without another
    // load.
    if (!sound.loaded)
    {
        sound.Load(soundPath);
    }
    sound.Play(0);
}

namespace
{
// The table entry for key, or null.
Skill* FindSkill(const std::string& key)
{
    // Taken by reference, since the address returned must be that of the table's entry and not of
    // a loop copy.
    for (SkillEntry& entry : gSkillTable)
    {
        if (entry.key == key)
        {
            return &entry.skill;
        }
    }
    return nullptr;
}

// The table's keys, quoted, for the message about an unknown one.
std::string SkillKeys()
{
    std::string keys;
    for (const SkillEntry& entry : gSkillTable)
    {
        // Only the first key finds the string empty and goes without the comma: "Test Skill",
        // "Stab" and so on.
        keys += (keys.empty() ? "\"" : ", \"") + std::string(entry.key) + "\"";
    }
    return keys;
}
} // namespace

Skill* LookupSkill(const std::string& key)
{
    Skill* skill = FindSkill(key);
    return skill != nullptr ? skill : &gSkillTable[0].skill;
}

Skill* DataSkill(const std::string& key, const std::string& file, const std::string& element,
                 const std::string& parameter)
{
    // Tested before the search, because an empty key would otherwise not be found and end in the
    // fatal error.
    if (key.empty())
    {
        DataWarning(file, element,
                    "no \"" + parameter + "\" given: \"" + std::string(gSkillTable[0].key) +
                        "\" is used");
        return &gSkillTable[0].skill;
    }
    Skill* skill = FindSkill(key);
    if (skill == nullptr)
    {
        FatalDataError(file, element, parameter,
                       "unknown skill \"" + key + "\" (the skills are " + SkillKeys() + ")");
    }
    return skill;
}
