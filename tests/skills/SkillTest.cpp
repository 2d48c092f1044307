// The skill table, skill effects on party members and enemies, and the level-up and healing
// rules of combatants.

#include "entity/Skill.h"
#include "combat/AICharacter.h"
#include "core/GameApp.h"
#include "entity/Character.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct TableRow
{
    const char* key;
    const char* name;
    bool targetsAllies;
    int particleEffect;
    const char* sound;
};

// Key and display name differ for Test Skill, whose name is Heavy Strike, and match in the other
// rows. A new skill is checked only once it has a row here.
const TableRow kTable[] = {
    {"Test Skill", "Heavy Strike", false, 5, "assets/audio/sfx/SFX_Attack_1.ogg"},
    {"Stab", "Stab", false, 1, "assets/audio/sfx/SFX_Attack_1.ogg"},
    {"Heal", "Heal", true, 4, "assets/audio/sfx/SFX_HealSpell_1.ogg"},
    {"Frost", "Frost", false, 2, "assets/audio/sfx/SFX_HealSpell_1.ogg"},
    {"Stun", "Stun", false, 2, "assets/audio/sfx/SFX_OffensiveSpell_1.ogg"},
    {"Boss Skill 1", "Boss Skill 1", false, 2, "assets/audio/sfx/SFX_Attack_1.ogg"},
    {"Boss Skill 2", "Boss Skill 2", false, 2, "assets/audio/sfx/SFX_OffensiveSpell_1.ogg"},
    {"Boss Skill 3", "Boss Skill 3", false, 2, "assets/audio/sfx/SFX_Attack_1.ogg"},
};

TEST(SkillTable, EveryKeyGivesItsRecord)
{
    for (const TableRow& row : kTable)
    {
        SCOPED_TRACE(row.key);
        const Skill* skill = LookupSkill(row.key);
        // An ASSERT, since the lines below dereference the pointer; a null ends the whole test, so
        // later rows are not checked.
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->name, row.name);
        EXPECT_EQ(skill->targetsAllies, row.targetsAllies);
        EXPECT_EQ(skill->particleEffect, row.particleEffect);
        EXPECT_EQ(skill->cooldown, 2);
        EXPECT_EQ(skill->soundPath, row.sound);
        EXPECT_NE(skill->effect, nullptr);
        EXPECT_EQ(LookupSkill(row.key), skill) << "one record per key, for the whole run";
    }
}

TEST(SkillTable, UnknownKeysGiveHeavyStrike)
{
    // Matching is exact in case and trailing space, and Heavy Strike is a display name, not a key.
    // Comparing pointers shows that the fallback is the Test Skill record itself, not an equal
    // copy.
    for (const char* key : {"", "stab", "Stab ", "Fireball", "Heavy Strike"})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(LookupSkill(key), LookupSkill("Test Skill"));
    }
}

// A party member or an enemy with the stats a case needs.
struct Fighter
{
    bool enemy = false;
    bool boss = false;
    int level = 1;
    int hp = 30;
    int maxHp = 30;
    int stunTurns = 0;
};

// The constructor fills hp from maxHp, so hp is overwritten afterwards to allow a wounded or
// fallen enemy. Attack, defence and speed are all 5.
AICharacter MakeEnemy(const Fighter& f)
{
    AICharacter c(f.maxHp, f.level, 0, 5, 5, 5, nullptr);
    c.hp = f.hp;
    c.isBoss = f.boss;
    c.stunTurns = f.stunTurns;
    return c;
}

// One use of a skill. Each Fighter's enemy flag decides whether an AICharacter or a plain
// Character plays it; fields left out keep the defaults, level 1 with 30 of 30 hit points.
struct EffectCase
{
    const char* label;
    const char* key;
    Fighter caster;
    Fighter target;
    bool invulnerable;
    int expectedHp;
    int expectedStun;
    const char* expectedLine;
};

// Stab from level 1 takes 6 (30 to 24) and from level 0 takes 5; Heal gives 9 at level 1 (10 to
// 19) and 8 at level 0. Frost leaves a boss unstunned and does not lengthen a stun of 1, yet
// damages both. Designated initialisers must follow the order of Fighter's fields.
const EffectCase kEffects[] = {
    {"party level 1 stabs", "Stab", {}, {.enemy = true, .level = 0}, false, 24, 0, "Stab!"},
    {"enemy level 0 stabs", "Stab", {.enemy = true, .level = 0}, {}, false, 25, 0, "Stab!"},
    {"enemy stuns for 0", "Stun", {.enemy = true, .level = 0}, {}, false, 30, 2, "Stun!"},
    {"enemy heals a party member",
     "Heal",
     {.enemy = true, .level = 0},
     {.hp = 10},
     false,
     18,
     0,
     "Heal!"},
    {"heal stops at maximum", "Heal", {.level = 4}, {.hp = 25}, false, 30, 0, "Heal!"},
    {"heal never revives", "Heal", {.level = 4}, {.hp = 0}, false, 0, 0, "Heal!"},
    {"heal ignores invulnerability", "Heal", {}, {.hp = 10}, true, 19, 0, "Heal!"},
    {"heavy strike", "Test Skill", {.enemy = true}, {}, false, 21, 0, "USE TEST SKILL!"},
    {"boss skill 1 on level 1",
     "Boss Skill 1",
     {.enemy = true},
     {.level = 1},
     false,
     15,
     0,
     "Skill One!"},
    {"boss skill 1 on level 2",
     "Boss Skill 1",
     {.enemy = true},
     {.level = 2},
     false,
     19,
     0,
     "Skill One!"},
    {"boss skill 2 stuns",
     "Boss Skill 2",
     {.enemy = true, .level = 3},
     {},
     false,
     27,
     2,
     "Skill Two!"},
    {"boss skill 3", "Boss Skill 3", {.enemy = true}, {}, false, 18, 0, "Skill Three!"},
    {"frost stuns", "Frost", {.level = 2}, {.enemy = true}, false, 23, 2, "Freeze!"},
    {"frost on a boss",
     "Frost",
     {.level = 2},
     {.enemy = true, .boss = true},
     false,
     23,
     0,
     "Freeze!"},
    {"frost on a stunned target",
     "Frost",
     {.level = 2},
     {.enemy = true, .stunTurns = 1},
     false,
     23,
     1,
     "Freeze!"},
    {"invulnerable frost still stuns",
     "Frost",
     {.enemy = true, .level = 2},
     {},
     true,
     30,
     2,
     "Freeze!"},
    {"invulnerability spares no enemy", "Stab", {}, {.enemy = true}, true, 24, 0, "Stab!"},
    {"damage beyond zero falls",
     "Boss Skill 3",
     {.enemy = true},
     {.hp = 5},
     false,
     0,
     0,
     "Skill Three!"},
};

// Effects receive just caster and target, so the invulnerability switch has to reach them through
// gGameApp. TearDown clears the pointer before app is destroyed with the fixture.
class SkillEffectTest : public ::testing::Test
{
protected:
    GameApp app;
    void SetUp() override { gGameApp = &app; }
    void TearDown() override { gGameApp = nullptr; }
};

TEST_F(SkillEffectTest, EffectsOnTargets)
{
    for (const EffectCase& c : kEffects)
    {
        SCOPED_TRACE(c.label);
        // Written for each case because all cases share one app; otherwise a true would carry over
        // into the next row.
        app.debugInvulnerable = c.invulnerable;
        AICharacter enemyCaster = MakeEnemy(c.caster);
        Character partyCaster(c.caster.maxHp, c.caster.level, 0, 5, 5, 5, nullptr);
        // Choosing by base reference keeps an enemy's AICharacter type, without slicing. A party
        // caster takes just maxHp and level from its Fighter.
        Character& caster = c.caster.enemy ? enemyCaster : partyCaster;

        AICharacter enemyTarget = MakeEnemy(c.target);
        Character partyTarget(c.target.maxHp, c.target.level, 0, 5, 5, 5, nullptr);
        partyTarget.hp = c.target.hp;
        partyTarget.stunTurns = c.target.stunTurns;
        Character& target = c.target.enemy ? enemyTarget : partyTarget;
        const float opacityBefore = target.sprite.tint.a;

        // Capture has to start before the effect runs. The comparison below is with the whole
        // output, so an extra line fails as well as a missing one.
        testing::internal::CaptureStdout();
        LookupSkill(c.key)->effect(caster, target);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(c.expectedLine) + "\n");
        EXPECT_EQ(target.hp, c.expectedHp);
        EXPECT_EQ(target.stunTurns, c.expectedStun);
        // The sprite should fade only when this use brought hp to zero: 5 to 0 counts, but a
        // target that began at 0 must keep its opacity.
        const bool fellNow = c.expectedHp == 0 && c.target.hp > 0;
        EXPECT_FLOAT_EQ(target.sprite.tint.a, fellNow ? Character::kFallenOpacity : opacityBefore);
    }
}

TEST_F(SkillEffectTest, LosingHpFallsAtZeroExactly)
{
    Character member(10, 1, 0, 5, 5, 5, nullptr);
    member.LoseHp(10);
    EXPECT_EQ(member.hp, 0);
    EXPECT_TRUE(member.IsFallen());
    EXPECT_FLOAT_EQ(member.sprite.tint.a, Character::kFallenOpacity);

    Character survivor(10, 1, 0, 5, 5, 5, nullptr);
    survivor.LoseHp(9);
    EXPECT_EQ(survivor.hp, 1);
    EXPECT_FLOAT_EQ(survivor.sprite.tint.a, 1.0f);
}

TEST(CharacterRecord, ConstructorAndDefaults)
{
    Skill* stab = LookupSkill("Stab");
    const Character member(42, 1, 7, 11, 6, 9, stab);
    EXPECT_EQ(member.hp, 42);
    EXPECT_EQ(member.maxHp, 42);
    EXPECT_EQ(member.level, 1);
    EXPECT_EQ(member.xp, 7);
    EXPECT_EQ(member.attackPower, 11);
    EXPECT_EQ(member.defencePower, 6);
    EXPECT_EQ(member.speed, 9);
    EXPECT_EQ(member.skill, stab);
    EXPECT_EQ(member.xpToNextLevel, 100);
    EXPECT_EQ(member.attackGain, 2);
    EXPECT_EQ(member.defenceGain, 2);
    EXPECT_EQ(member.speedGain, 0);
    EXPECT_EQ(member.healthGain, 5);
    EXPECT_FALSE(member.isDefending);
    EXPECT_EQ(member.stunTurns, 0);
    EXPECT_EQ(member.skillCooldown, 0);
    EXPECT_FALSE(member.IsAI());

    const AICharacter enemy(20, 0, 0, 4, 3, 2, stab);
    EXPECT_TRUE(enemy.IsAI());
    EXPECT_FALSE(enemy.isBoss);
    // Asking through the base shows that IsAI is dispatched virtually; a plain Character answers
    // false above.
    const Character& asBase = enemy;
    EXPECT_TRUE(asBase.IsAI());
}

TEST(CharacterExperience, GainsAtMostOneLevelPerCall)
{
    struct Case
    {
        int startXp;
        int amount;
        int levels;
        int xp;
        int xpToNext;
    };
    // The threshold is inclusive: 60 + 40 reaches 100 and levels up, 60 + 39 stays at 99. Surplus
    // is dropped, so 0 + 250 gives one level and xp 0, not 150.
    const Case cases[] = {
        {0, 250, 1, 0, 200}, {0, 100, 1, 0, 200},  {0, 99, 0, 99, 100},
        {60, 40, 1, 0, 200}, {60, 39, 0, 99, 100}, {0, 0, 0, 0, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.startXp) + " + " + std::to_string(c.amount));
        Character member(20, 1, c.startXp, 10, 6, 6, nullptr);
        // Starts wounded so that a gain differs from a full refill: after one level hp is 17 and
        // maxHp 25.
        member.hp = 12;
        member.AddExperience(c.amount);
        EXPECT_EQ(member.level, 1 + c.levels);
        EXPECT_EQ(member.xp, c.xp);
        EXPECT_EQ(member.xpToNextLevel, c.xpToNext);
        EXPECT_EQ(member.attackPower, 10 + 2 * c.levels);
        EXPECT_EQ(member.defencePower, 6 + 2 * c.levels);
        EXPECT_EQ(member.speed, 6);
        EXPECT_EQ(member.hp, 12 + 5 * c.levels);
        EXPECT_EQ(member.maxHp, 20 + 5 * c.levels);
    }
}

TEST(CharacterExperience, FallenMemberLevelsUpWithHealthGain)
{
    Character member(20, 1, 0, 10, 6, 6, nullptr);
    member.Fall();
    // Levelling adds the health gain to 0, so hp is 5 and the member no longer counts as fallen,
    // while the sprite keeps the opacity Fall gave it.
    member.AddExperience(100);
    EXPECT_EQ(member.hp, 5);
    EXPECT_FALSE(member.IsFallen());
    EXPECT_FLOAT_EQ(member.sprite.tint.a, Character::kFallenOpacity);
}

TEST(CharacterExperience, ThresholdStopsGrowingAtIntLimit)
{
    Character member(20, 1, 0, 10, 6, 6, nullptr);
    for (int i = 0; i < 40; ++i)
    {
        // Feeding exactly the current threshold makes each call one level, whatever its size,
        // hence 1 + 40 = 41. A threshold that wrapped to a negative would fail the last check.
        member.AddExperience(member.xpToNextLevel);
    }
    EXPECT_EQ(member.level, 41);
    EXPECT_GT(member.xpToNextLevel, 0);
}

TEST(CharacterHeal, RaisesUpToMaximumAndNeverRevives)
{
    struct Case
    {
        int hp;
        int amount;
        int expected;
    };
    // 18 + 5 is cut to 20, and 0 stays 0. The last row would overflow int if hp and amount were
    // added before the limit is applied.
    const Case cases[] = {{10, 5, 15}, {18, 5, 20}, {20, 5, 20}, {0, 5, 0}, {1, 2147483647, 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.hp) + " + " + std::to_string(c.amount));
        Character member(20, 1, 0, 10, 6, 6, nullptr);
        member.hp = c.hp;
        member.Heal(c.amount);
        EXPECT_EQ(member.hp, c.expected);
    }
}
} // namespace
