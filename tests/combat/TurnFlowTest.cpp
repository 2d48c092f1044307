/*
 * Plays whole battles through the combat scene, frame by frame and click by click, and checks turn
 * order, stuns, cooldowns, targets, flight, endings and pausing. The tests share one pattern: set
 * the party's speeds, write a small battle file, call Begin with the scene to return to, wait for
 * a party turn, then click the buttons and read the results. Speeds are chosen so far apart that
 * the random initiative cannot change who acts when it matters. The party, the global data and the
 * app's scenes are shared state, so tests that loop over cases put them back before each battle.
 */
#include "combat/CombatCompletionScene.h"
#include "combat/CombatScene.h"
#include "core/GameConstants.h"
#include "engine/NEKeys.h"
#include "menus/GameOverScene.h"
#include "menus/PauseScene.h"
#include "tests/combat/CombatRunTest.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Overworld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Whether a stats row ends in the word that marks a stunned combatant.
bool SaysStunned(const Text& row)
{
    // The leading space makes the mark a separate word after the rest of the row's text.
    return row.text.ends_with(" Stunned");
}

class TurnFlowTest : public CombatRunTest
{
protected:
    // How Maren's row looked at the start of a party turn.
    struct MarenRow
    {
        float opacity;
        bool saysStunned;
    };

    // Plays party turns, each member defending; who acted, in order, and how Maren's row
    // looked at each of those turns.
    std::vector<std::string> PlayDefending(int turns, std::vector<MarenRow>& marenRows)
    {
        std::vector<std::string> actors;
        // Counts the turns actually handed to a member, so a turn lost to a stun adds no entry to
        // either list.
        while (static_cast<int>(actors.size()) < turns)
        {
            Character* member = WaitForPartyTurn();
            if (member == nullptr)
            {
                // Without a party turn there is nothing to click. The short list then fails the
                // caller's comparison instead of looping on.
                break;
            }
            actors.push_back(member->name);
            const Text& row = battle->PartyTable().Rows()[0];
            // The values are copied before the click, because the row belongs to the live table
            // and may look different once the turn has moved on.
            marenRows.push_back({row.color.a, SaysStunned(row)});
            Click(battle->GetButtons().defend);
        }
        return actors;
    }
};

// The names of the rotation, front first.
std::vector<std::string> QueueNames(const Battle& battle)
{
    std::vector<std::string> names;
    for (const Character* combatant : battle.TurnOrder())
    {
        names.push_back(combatant->name);
    }
    return names;
}

TEST_F(TurnFlowTest, TurnOrderSortsBySpeedAndInitiativeAndTiesKeepQueueOrder)
{
    // Two enemies beside the party of four make six combatants, the number of entries in each list
    // of a case.
    Begin(WriteBattle("two.arc", {Data(0, 0, 0), Enemy("Crab", 20, 5, 5, 5, "Stab"),
                                  Enemy("Eel", 20, 5, 5, 5, "Stab")}),
          &scene);
    ASSERT_TRUE(battle->Loaded());
    struct Case
    {
        const char* name;
        // Speed and initiative of Maren, Tobias, Isolde, Bram, Crab, Eel.
        std::vector<int> speeds;
        std::vector<int> initiatives;
        std::vector<std::string> order;
    };
    // The sums decide. In the second case they are 1, 9, 9, 5, 12 and 13, so Eel leads, and Tobias
    // stays ahead of Isolde at 9 each. In the third, Maren has 8 + 0 and Crab 2 + 6, a tie that
    // Maren wins by standing earlier in the queue.
    const Case cases[] = {
        {"all equal: party first, lower slots and file order first",
         {5, 5, 5, 5, 5, 5},
         {3, 3, 3, 3, 3, 3},
         {"Maren", "Tobias", "Isolde", "Bram", "Crab", "Eel"}},
        {"speed plus initiative decides, highest first",
         {1, 9, 5, 5, 12, 5},
         {0, 0, 4, 0, 0, 8},
         {"Eel", "Crab", "Tobias", "Isolde", "Bram", "Maren"}},
        {"an equal sum from different parts is still a tie",
         {8, 4, 4, 4, 2, 4},
         {0, 0, 0, 0, 6, 0},
         {"Maren", "Crab", "Tobias", "Isolde", "Bram", "Eel"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Battle& rules = battle->GetBattle();
        // Members first, then enemies in file order, so that index i means the same combatant here
        // as in the speeds and initiatives of the case.
        std::vector<Character*> all = rules.PartyMembers();
        for (AICharacter& enemy : rules.Enemies())
        {
            all.push_back(&enemy);
        }
        for (size_t i = 0; i < all.size(); ++i)
        {
            all[i]->speed = c.speeds[i];
            all[i]->initiative = c.initiatives[i];
        }
        // The queue must be refilled before each sort, since ties keep the order they find.
        // Sorting straight on from the second case's result would put Crab before Maren and Eel
        // before Tobias in the third.
        rules.FillTurnOrder();
        rules.SortTurnOrder();
        EXPECT_EQ(QueueNames(rules), c.order);
    }

    // The rolls themselves stay within 0 to 8.
    for (int round = 0; round < 50; ++round)
    {
        battle->GetBattle().RollInitiative();
        for (const Character* combatant : battle->GetBattle().TurnOrder())
        {
            // Fatal checks, so one bad roll ends the test instead of repeating the message for the
            // remaining rounds.
            ASSERT_GE(combatant->initiative, 0);
            ASSERT_LE(combatant->initiative, 8);
        }
    }
}

TEST_F(TurnFlowTest, AStunOfTwoLosesTwoTurnsAndHalvesTheRowAndSaysSoUntilThen)
{
    // Steps of 10 are wider than the largest initiative roll of 8: Tobias reaches at most 38
    // against Maren's 40. The party order is therefore fixed, and Crab at -100 comes last.
    SetPartySpeeds({40, 30, 20, 10});
    Begin(WriteBattle("stun.arc", {Data(0, 0, 0), Enemy("Crab", 50, 0, 5, -100, "Heal")}), &scene);
    Character& maren = gGameState.party[0];
    maren.stunTurns = 2;
    // An enemy's row says it as well, for the first frame only.
    Character& crab = battle->GetBattle().Enemies()[0];
    crab.stunTurns = 2;
    // The stuns were set directly on the combatants, so a frame has to run before the rows can
    // show them.
    Frames(1);
    EXPECT_FLOAT_EQ(battle->PartyTable().Rows()[0].color.a, 0.5f) << "stunned from the start";
    EXPECT_TRUE(SaysStunned(battle->PartyTable().Rows()[0])) << battle->PartyTable().Rows()[0].text;
    EXPECT_FALSE(SaysStunned(battle->PartyTable().Rows()[1]))
        << battle->PartyTable().Rows()[1].text;
    EXPECT_TRUE(SaysStunned(battle->EnemyTable().Rows()[0])) << battle->EnemyTable().Rows()[0].text;
    // Cleared again so that only Maren's stun shapes the turns counted below.
    crab.stunTurns = 0;
    std::vector<MarenRow> rows;
    const std::vector<std::string> actors = PlayDefending(9, rows);
    // Maren leads each round but loses the first two turns. Rounds one and two give Tobias, Isolde
    // and Bram, three turns each, and round three opens with Maren: 3 + 3 + 3 = 9.
    const std::vector<std::string> expected = {"Tobias", "Isolde", "Bram",   "Tobias", "Isolde",
                                               "Bram",   "Maren",  "Tobias", "Isolde"};
    EXPECT_EQ(actors, expected);
    EXPECT_EQ(maren.stunTurns, 0);
    // Half opacity and "Stunned" while a lost turn is still ahead, neither once the last one
    // is lost.
    ASSERT_EQ(rows.size(), expected.size());
    // The second lost turn passes at the start of round two, before Tobias acts. So only turns 0
    // to 2 see the stunned look, and turn 3 already shows a normal row although Maren has not
    // acted yet.
    for (size_t turn = 0; turn < rows.size(); ++turn)
    {
        SCOPED_TRACE(turn);
        EXPECT_FLOAT_EQ(rows[turn].opacity, turn < 3 ? 0.5f : 1.0f);
        EXPECT_EQ(rows[turn].saysStunned, turn < 3);
    }
}

TEST_F(TurnFlowTest, ASkillRestsForOneTurnAndIsReadyOnTheTurnAfter)
{
    // Maren at 100 goes first whatever is rolled, since the other members reach at most 1 + 8 = 9.
    SetPartySpeeds({100, 1, 1, 1});
    Begin(WriteBattle("cooldown.arc", {Data(0, 0, 0), Enemy("Crab", 90, 0, 5, -100, "Heal")}),
          &scene);
    ASSERT_EQ(WaitForPartyTurn(), &gGameState.party[0]);
    EXPECT_EQ(battle->GetButtons().skill.label.text, "Stab");
    EXPECT_TRUE(battle->GetButtons().skill.active);
    Click(battle->GetButtons().skill);
    Click(battle->GetButtons().targets[0]);
    EXPECT_EQ(battle->GetBattle().Enemies()[0].hp, 90 - 6) << "level 1 stabs for 6";
    // The count is 2 right after use, so that it still stands at 1 on Maren's next turn and is
    // gone on the one after.
    EXPECT_EQ(gGameState.party[0].skillCooldown, 2);

    struct Expect
    {
        const char* label;
        bool usable;
    };
    // The order of the two entries matters, as each stands for one further turn of Maren's. While
    // the skill rests, the label shows the turns left, the button is inactive and its image is
    // drawn at half opacity.
    for (const Expect& next : {Expect{"Stab (1)", false}, Expect{"Stab", true}})
    {
        SCOPED_TRACE(next.label);
        ASSERT_TRUE(WaitForTurnOf(gGameState.party[0]));
        EXPECT_EQ(battle->GetButtons().skill.label.text, next.label);
        EXPECT_EQ(battle->GetButtons().skill.active, next.usable);
        EXPECT_FLOAT_EQ(battle->GetButtons().skill.normalImage.tint.a, next.usable ? 1.0f : 0.5f);
        // Defending uses up the turn without touching the skill, so the cooldown can run down to
        // the next entry.
        Click(battle->GetButtons().defend);
    }
}

TEST_F(TurnFlowTest, AnAlliedSkillReachesEveryLivingMemberWithTwoEnemies)
{
    // Tobias acts first because he is the member who has Heal.
    SetPartySpeeds({1, 100, 1, 1});
    Begin(WriteBattle("heal.arc", {Data(0, 0, 0), Enemy("Crab", 40, 0, 5, -100, "Heal"),
                                   Enemy("Eel", 40, 0, 5, -100, "Heal")}),
          &scene);
    // Low enough that the whole heal of 9 counts: 10 becomes 19, with no cut at full health to
    // hide a wrong amount.
    gGameState.party[3].hp = 10;
    ASSERT_EQ(WaitForPartyTurn(), &gGameState.party[1]);

    // Attack offers the two enemies only.
    Click(battle->GetButtons().attack);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(battle->GetButtons().targets[k].visible, k < 2) << "attack target " << k + 1;
    }
    EXPECT_EQ(battle->GetButtons().targets[1].label.text, "Eel");
    // Back leaves target selection without spending the turn, so the skill can still be chosen
    // below.
    Click(battle->GetButtons().back);
    EXPECT_TRUE(battle->GetButtons().attack.visible);
    EXPECT_FALSE(battle->GetButtons().back.visible);

    // Heal offers the four members, and slot 4 can be healed.
    Click(battle->GetButtons().skill);
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_TRUE(battle->GetButtons().targets[k].visible);
        // Button k stands for party slot k, which is why the click on target 3 heals Bram.
        EXPECT_EQ(battle->GetButtons().targets[k].label.text, gGameState.party[k].name);
    }
    Click(battle->GetButtons().targets[3]);
    EXPECT_EQ(gGameState.party[3].hp, 10 + 1 + 8) << "level 1 heals for 9";
    EXPECT_EQ(battle->Message().text, "Tobias used Heal on Bram!");
    EXPECT_EQ(battle->DamageText().text, "9");

    // A fallen member is not offered.
    gGameState.party[2].Fall();
    ASSERT_TRUE(WaitForTurnOf(gGameState.party[1]));
    // The first Heal left the skill resting. Tobias defends through his turns until it is ready,
    // because the target buttons cannot be opened from a resting skill.
    while (battle->GetBattle().CurrentActor()->skillCooldown > 0)
    {
        Click(battle->GetButtons().defend);
        ASSERT_TRUE(WaitForTurnOf(gGameState.party[1]));
    }
    Click(battle->GetButtons().skill);
    // The fallen member's button is hidden and the others keep their places. If the list closed
    // up, three living members would fill buttons 0 to 2 and button 3 would be the hidden one.
    EXPECT_FALSE(battle->GetButtons().targets[2].visible);
    EXPECT_TRUE(battle->GetButtons().targets[3].visible);
}

TEST_F(TurnFlowTest, FleeingNeedsARollAboveTheRequirementAndNeverEscapesABoss)
{
    // A roll r becomes the whole part of r x 100 and must be above 50. These entries are set
    // before the battles start, and the direct call to FleeSucceeds below uses the same two
    // numbers.
    gGlobalData.entries["Flee_RandMax"] = "100";
    gGlobalData.entries["Flee_ReqVal"] = "50";
    struct Case
    {
        double roll;
        bool boss;
        bool escapes;
        const char* message;
    };
    // 0.505 gives 50.5, cut to 50, which only equals the requirement and fails. 0.51 gives 51 and
    // escapes. 0.99 gives 99, yet the boss still prevents the escape.
    const Case cases[] = {
        {0.505, false, false, "Failed to run away!"},
        {0.51, false, true, "Successfully ran away!"},
        {0.99, true, false, "Failed to run away!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(Battle::FleeSucceeds(c.roll, 100, 50, c.boss), c.escapes);
        SetPartySpeeds({100, 1, 1, 1});
        // Leaves the battle of the previous case first, so that each case starts from the same
        // scene.
        app->requestedScene = &scene;
        Frames(1);
        Begin(
            WriteBattle("flee.arc", {Data(0, 0, 0), Enemy("Crab", 40, 0, 5, -100, "Heal", c.boss)}),
            &scene);
        ASSERT_NE(WaitForPartyTurn(), nullptr);
        MoveCursorTo(battle->GetButtons().flee.position.x + 10,
                     battle->GetButtons().flee.position.y + 10);
        // Lets a frame see the cursor over the button before the mouse goes down.
        Frames(1);
        MouseFrame(true);
        // Seeded between press and release so that no earlier frame can use up the roll. The
        // command takes effect on the release, and the message is already there afterwards.
        SeedNextRoll(c.roll);
        MouseFrame(false);
        EXPECT_EQ(battle->Message().text, c.message);
        EXPECT_EQ(battle->GetBattle().Fled(), c.escapes);
        // Long enough for a successful flight to pass its delay. The extra frame carries out the
        // scene change, while after a failed attempt the battle is still the current scene.
        RunSeconds(1.3);
        Frames(1);
        EXPECT_EQ(app->currentScene == &scene, c.escapes);
    }
}

TEST_F(TurnFlowTest, EveryEndingLeadsToItsScene)
{
    struct Case
    {
        const char* name;
        bool boss;
        bool partyFalls;
        Scene* expected;
        int reason;
    };
    // The scene these battles would return to. None of the endings below may lead straight to it.
    IslandScene island;
    const Case cases[] = {
        {"defeat", false, true, app->gameOverScene.get(), kGameOverDied},
        {"boss victory", true, false, app->gameOverScene.get(), kGameOverVictory},
        {"ordinary victory", false, false, app->combatCompletionScene.get(), -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The defeat case leaves a fallen party behind, and the game over scene is shared, so both
        // are reset. The -1 is no reason at all: if it survives, the ending never set one.
        ResetGameState();
        app->gameOverScene->reason = -1;
        app->requestedScene = &scene;
        Frames(1);
        if (c.partyFalls)
        {
            // A lone member with 1 HP against a fast, strong enemy.
            for (int slot = 1; slot < 4; ++slot)
            {
                gGameState.party[slot].Fall();
            }
            gGameState.party[0].hp = 1;
        }
        SetPartySpeeds({100, 1, 1, 1});
        // 200 beats Maren's 100 even with the best roll, so the enemy strikes before she can act.
        // With -100 she acts first and her blow ends the fight.
        const int enemySpeed = c.partyFalls ? 200 : -100;
        Begin(WriteBattle("end.arc",
                          {Data(5, 5, 5), Enemy("Crab", 1, 30, 0, enemySpeed, "Heal", c.boss)}),
              &island);
        if (!c.partyFalls)
        {
            ASSERT_EQ(WaitForPartyTurn(), &gGameState.party[0]);
            Click(battle->GetButtons().attack);
            Click(battle->GetButtons().targets[0]);
            EXPECT_TRUE(battle->GetBattle().Victory());
        }
        else
        {
            // The fatal blow has to land late in this stretch, as the battle must still be showing
            // 2.4 seconds after it and be over by 2.6.
            RunSeconds(2.6, 0.1);
            EXPECT_TRUE(battle->GetBattle().Defeated());
        }
        // The end waits 2.5 seconds.
        RunSeconds(2.4, 0.1);
        EXPECT_EQ(app->currentScene, battle);
        RunSeconds(0.2, 0.1);
        // The change of scene is requested in one frame and takes effect in the next.
        Frames(1);
        EXPECT_EQ(app->currentScene, c.expected);
        EXPECT_EQ(app->gameOverScene->reason, c.reason);
    }
}

TEST_F(TurnFlowTest, EscapeOnTheFrameTheBattleEndsOnlyPutsTheEndOffUntilResume)
{
    gGlobalData.entries["Flee_RandMax"] = "100";
    gGlobalData.entries["Flee_ReqVal"] = "50";
    // How a case brings its battle to an end. It selects the party's condition, the enemy's speed
    // and the command that is clicked.
    enum class Ending
    {
        kWin,
        kFall,
        kFlee
    };
    struct Case
    {
        const char* name;
        Ending ending;
        bool boss;
        Scene* expected;
        int reason;
    };
    const Case cases[] = {
        {"ordinary victory", Ending::kWin, false, app->combatCompletionScene.get(), -1},
        {"boss victory", Ending::kWin, true, app->gameOverScene.get(), kGameOverVictory},
        {"defeat", Ending::kFall, false, app->gameOverScene.get(), kGameOverDied},
        {"flight", Ending::kFlee, false, &scene, -1},
    };
    constexpr int kXpReward = 5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetGameState();
        app->gameOverScene->reason = -1;
        app->requestedScene = &scene;
        Frames(1);
        if (c.ending == Ending::kFall)
        {
            // A lone member with 1 HP against a fast enemy.
            for (int slot = 1; slot < 4; ++slot)
            {
                gGameState.party[slot].Fall();
            }
            gGameState.party[0].hp = 1;
        }
        SetPartySpeeds({100, 1, 1, 1});
        const int enemySpeed = c.ending == Ending::kFall ? 200 : -100;
        Begin(WriteBattle("end.arc", {Data(5, kXpReward, 5),
                                      Enemy("Crab", 1, 30, 0, enemySpeed, "Stab", c.boss)}),
              &scene);
        if (c.ending == Ending::kFall)
        {
            // Stops on the very frame of the defeat, so the end delay has hardly begun. The limit
            // of 100 frames, 10 seconds, keeps a battle that goes wrong from hanging the test.
            for (int frame = 0; frame < 100 && !battle->GetBattle().Defeated(); ++frame)
            {
                FrameLasting(0.1);
            }
            ASSERT_TRUE(battle->GetBattle().Defeated());
        }
        else
        {
            ASSERT_EQ(WaitForPartyTurn(), &gGameState.party[0]);
            if (c.ending == Ending::kWin)
            {
                Click(battle->GetButtons().attack);
                Click(battle->GetButtons().targets[0]);
                ASSERT_TRUE(battle->GetBattle().Victory());
            }
            else
            {
                MoveCursorTo(battle->GetButtons().flee.position.x + 10,
                             battle->GetButtons().flee.position.y + 10);
                Frames(1);
                MouseFrame(true);
                // 0.99 becomes 99, well above 50, so this flight succeeds.
                SeedNextRoll(0.99);
                MouseFrame(false);
                ASSERT_TRUE(battle->GetBattle().Fled());
            }
        }
        // Read after the battle is decided but before its end delay has run out, so the difference
        // at the bottom is exactly what the ending gave.
        const int xpBefore = gGameState.party[0].xp;

        // Up to the last frame before the end delay runs out (a flight waits a turn's delay).
        const float delay = battle->GetBattle().Fled() ? Battle::kTurnDelay : Battle::kEndDelay;
        // Stops while one more step of 0.1 would reach the delay. With a delay of 2.5 the timer
        // rests between 2.4 and 2.5, and the 0.2 frame below is sure to cross it.
        for (int frame = 0; frame < 100 && battle->GetBattle().TurnTimer() + 0.1f < delay; ++frame)
        {
            FrameLasting(0.1);
        }
        ASSERT_LT(battle->GetBattle().TurnTimer(), delay);
        ASSERT_EQ(app->currentScene, battle);

        // Escape on the frame it runs out: the pause menu comes first.
        SetKeys({kNEKeyEscape}, true);
        FrameLasting(0.2);
        // The key is let go so that the next Escape counts as a new press in the pause menu.
        SetKeys({kNEKeyEscape}, false);
        Frames(1);
        ASSERT_EQ(app->currentScene, app->pauseScene.get());

        // Resume (Escape again): back in the battle, which ends at once.
        SetKeys({kNEKeyEscape}, true);
        Frames(1);
        SetKeys({kNEKeyEscape}, false);
        // Leaves room for the return to the battle, the frame that ends it and the change to the
        // following scene.
        Frames(3);
        EXPECT_EQ(app->currentScene, c.expected) << "the battle has ended after Resume";
        EXPECT_EQ(app->gameOverScene->reason, c.reason);
        // Only the ordinary victory pays out. Comparing with exactly one reward of 5 catches both
        // a lost reward and one paid again because the ending was put off.
        const bool rewarded = c.expected == app->combatCompletionScene.get();
        EXPECT_EQ(gGameState.party[0].xp, rewarded ? xpBefore + kXpReward : xpBefore)
            << "the rewards are given once";
    }
}

TEST_F(TurnFlowTest, EscapeOpensThePauseMenuOverTheBattle)
{
    Begin(WriteBattle("pause.arc", {Data(0, 0, 0), Enemy("Crab", 40, 0, 5, -100, "Heal")}), &scene);
    SetKeys({kNEKeyEscape}, true);
    Frames(1);
    SetKeys({kNEKeyEscape}, false);
    Frames(1);
    EXPECT_EQ(app->currentScene, app->pauseScene.get());
    // The pause scene has to remember the battle, or Resume would have nowhere to return to.
    EXPECT_EQ(app->pauseScene->returnScene, battle);

    // Back in the battle during a party turn, the commands work again.
    app->requestedScene = battle;
    Frames(1);
    ASSERT_NE(WaitForPartyTurn(), nullptr);
    // Goes to the pause scene and back in the middle of a member's choice, where buttons left
    // inactive or without collision would block the turn.
    app->requestedScene = app->pauseScene.get();
    Frames(1);
    app->requestedScene = battle;
    Frames(1);
    EXPECT_TRUE(battle->GetButtons().attack.active);
    EXPECT_TRUE(battle->GetButtons().attack.collidable);
    Click(battle->GetButtons().defend);
    // The member is still the current actor right after the click, so the flag can be read from
    // there.
    EXPECT_TRUE(battle->GetBattle().CurrentActor()->isDefending);
}

} // namespace
