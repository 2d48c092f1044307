/*
 * Checks what a basic attack costs its target and how the battle screen shows it. The table test
 * calls the damage formula directly on characters built for each row, while the others start a
 * battle and look at health, texts and portraits after an attack. Where turns matter, extreme
 * speeds fix who acts first, and attacks go through the same buttons a player clicks.
 */
#include "combat/CombatScene.h"
#include "tests/combat/CombatRunTest.h"

#include <gtest/gtest.h>

namespace
{
using DamageTest = CombatRunTest;

TEST_F(DamageTest, BasicAttackDamageTable)
{
    struct Case
    {
        const char* name;
        bool attackerIsEnemy;
        int attack;
        int defence;
        bool defending;
        bool heavyHits;
        int damage;
    };
    // Defence divides as a whole number: 12 against 7 is 12 - 2 = 10, and 3 against 30 would be -7
    // but stops at 0. A defender takes 11 / 2 = 5. The party's heavy hit, 10 * 5 = 50, ignores
    // both defence and defending.
    const Case cases[] = {
        {"defence takes a third off", true, 12, 7, false, false, 10},
        {"10 against 30 does nothing", true, 10, 30, false, false, 0},
        {"a defending target takes half the attack, whatever its defence", true, 10, 30, true,
         false, 5},
        {"an odd attack on a defender rounds down", true, 11, 0, true, false, 5},
        {"3 against 30 never heals", true, 3, 30, false, false, 0},
        {"heavy hits: the party deals five times its attack", false, 10, 30, true, true, 50},
        {"heavy hits leave the enemies' attacks alone", true, 10, 3, false, true, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        app->debugHeavyHits = c.heavyHits;
        AICharacter enemy(40, 0, 0, c.attack, c.defence, 5, nullptr);
        Character member(40, 1, 0, c.attack, c.defence, 5, nullptr);
        // Both sides share the row's attack and defence, so swapping the roles changes only which
        // side strikes.
        Character& attacker = c.attackerIsEnemy ? static_cast<Character&>(enemy) : member;
        Character& target = c.attackerIsEnemy ? member : static_cast<Character&>(enemy);
        target.isDefending = c.defending;
        EXPECT_EQ(Battle::AttackDamage(attacker, target), c.damage);
    }
}

TEST_F(DamageTest, AnAttackTakesItsDamageShowsItAndFlashesTheTarget)
{
    SetPartySpeeds({100, 1, 1, 1});
    Begin(WriteBattle("hit.arc", {Data(0, 0, 0), Enemy("Crab", 30, 0, 30, -100, "Heal"),
                                  Enemy("Eel", 30, 0, 6, -100, "Heal")}),
          &scene);
    struct Case
    {
        int attack;
        int target;
        int hpAfter;
        const char* shown;
    };
    // Against defence 30, an attack of 3 is fully absorbed and shows "0" without a minus sign.
    // Against defence 6, an attack of 10 takes 10 - 2 = 8, leaving 22 of 30.
    for (const Case& c : {Case{3, 0, 30, "0"}, Case{10, 1, 22, "-8"}})
    {
        SCOPED_TRACE(c.shown);
        gGameState.party[0].attackPower = c.attack;
        ASSERT_TRUE(WaitForTurnOf(gGameState.party[0]));
        // The first click opens the choice of target; the second strikes the enemy with the same
        // index in Enemies().
        Click(battle->GetButtons().attack);
        Click(battle->GetButtons().targets[c.target]);
        const AICharacter& target = battle->GetBattle().Enemies()[c.target];
        EXPECT_EQ(target.hp, c.hpAfter);
        EXPECT_EQ(battle->DamageText().text, c.shown);
        EXPECT_EQ(battle->Message().text, "Maren attacked " + target.name + "!");
        EXPECT_LT(target.sprite.tint.g, 0.1f) << "the portrait flashes red";
        EXPECT_GT(battle->ShakeTimer(), 0.0f);
    }
}

TEST_F(DamageTest, InvulnerablePartyKeepsItsHealthButSeesTheDamage)
{
    Begin(WriteBattle("tough.arc", {Data(0, 0, 0), Enemy("Crab", 30, 20, 30, -100, "Heal")}),
          &scene);
    app->debugInvulnerable = true;
    AICharacter& crab = battle->GetBattle().Enemies()[0];
    for (Character& member : gGameState.party)
    {
        SCOPED_TRACE(member.name);
        const int hp = member.hp;
        // Calls the rules directly, so no turn order or button is involved.
        battle->GetBattle().Attack(crab, member);
        EXPECT_EQ(member.hp, hp);
        EXPECT_EQ(battle->DamageText().text, std::to_string(-(20 - member.defencePower / 3)));
    }
    // The enemies are not spared.
    battle->GetBattle().Attack(gGameState.party[0], crab);
    // A third of the crab's defence of 30 cancels an attack of 10; with 40 the blow is 30, exactly
    // its health.
    EXPECT_EQ(crab.hp, 30 - (10 - 10));
    gGameState.party[0].attackPower = 40;
    battle->GetBattle().Attack(gGameState.party[0], crab);
    EXPECT_EQ(crab.hp, 0);
    EXPECT_FLOAT_EQ(crab.sprite.tint.a, 0.5f) << "a fallen portrait is half transparent";
}

TEST_F(DamageTest, MessageFadesInAboutThreeSecondsAndDamageRisesForTwo)
{
    SetPartySpeeds({100, 90, 80, 70});
    Begin(WriteBattle("fade.arc", {Data(0, 0, 0), Enemy("Crab", 90, 0, 0, -100, "Heal")}), &scene);
    ASSERT_TRUE(WaitForTurnOf(gGameState.party[0]));
    Click(battle->GetButtons().attack);
    Click(battle->GetButtons().targets[0]);
    // Taken right after the blow, as the starting point for measuring the rise; y shrinks as the
    // text climbs.
    const float startY = battle->DamageText().offset.y;
    struct Step
    {
        double at;
        float message;
        float damage;
        float risen;
    };
    // The message loses 0.33 of its alpha a second, so 2.9 seconds leave 1 - 0.957 = 0.043. The
    // damage text loses 0.5 a second and climbs 75 units a second, stopping at 150 after two.
    const Step steps[] = {
        {1.0, 0.67f, 0.5f, 75.0f},
        {2.0, 0.34f, 0.0f, 150.0f},
        {2.9, 0.043f, 0.0f, 150.0f},
        {3.1, 0.0f, 0.0f, 150.0f},
    };
    double elapsed = 0.0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.at);
        // The times in steps count from the attack, so only the difference is run: 0.2 seconds, or
        // two frames, between 2.9 and 3.1.
        RunSeconds(step.at - elapsed, 0.1);
        elapsed = step.at;
        EXPECT_NEAR(battle->Message().color.a, step.message, 0.02);
        EXPECT_NEAR(battle->DamageText().color.a, step.damage, 0.02);
        EXPECT_NEAR(startY - battle->DamageText().offset.y, step.risen, 3.0);
    }
    EXPECT_EQ(battle->Message().text, "Maren attacked Crab!") << "the party's turns say nothing";
}
} // namespace
