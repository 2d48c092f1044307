/*
 * Checks how computer-run enemies choose their actions by running the battle rules without a
 * screen. The rules report what happens to a recorder, which turns attacks and skills into short
 * strings that the tests compare with what they expect. A test writes a combat file, has the rules
 * read it together with the game state's party, then either calls an enemy's Act directly or lets
 * the rotation reach that enemy first. Targets are told apart by address, so the party given to
 * the rules has to be the one in the game state.
 */
#include "combat/AICharacter.h"
#include "combat/Battle.h"
#include "combat/BattleEvents.h"
#include "combat/CombatFile.h"
#include "entity/Skill.h"
#include "tests/combat/CombatRunTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Writes down every attack and skill of a battle: "A" or the skill's name, "@" and the
// target's party slot.
class RecordingEvents : public BattleEvents
{
public:
    // Turn changes, defending and fleeing leave no entry, so a turn spent on nothing else yields
    // an empty list.
    void OnTurnStarted(Character&) override {}
    void OnTurnEnded() override {}
    void OnAttack(Character&, Character& target, int) override
    {
        actions.push_back("A@" + Slot(target));
    }
    void OnSkill(Skill& skill, Character&, Character& target, int) override
    {
        actions.push_back(skill.name + "@" + Slot(target));
    }
    void OnDefend(Character&) override {}
    void OnFlee(bool) override {}

    // Compares addresses, not names or values; a character outside the party's array comes back as
    // "enemy".
    std::string Slot(const Character& target) const
    {
        for (size_t j = 0; j < gGameState.party.size(); ++j)
        {
            if (&gGameState.party[j] == &target)
            {
                return std::to_string(j);
            }
        }
        return "enemy";
    }

    std::vector<std::string> actions;
};

// The battle's rules alone, without its screen, against the game state's party.
class ComputerTurnTest : public CombatRunTest
{
protected:
    // Sets up the rules of the battle of a combat file.
    void StartRules(const std::string& path)
    {
        CombatFile file;
        file.Read(path);
        std::vector<Character*> party;
        for (Character& member : gGameState.party)
        {
            // Pointers to the members themselves, not to copies: Slot could not match a copy's
            // address.
            party.push_back(&member);
        }
        rules.Begin(file, party);
    }

    // Moves the rotation on to the enemy's next turn (the party's turns pass) and lets it
    // act; what it did.
    std::vector<std::string> EnemyTurn(AICharacter& enemy)
    {
        // Steps at least once, so an enemy already holding the turn waits for its next one. The
        // enemy must be alive in this rotation, or the loop does not end.
        do
        {
            rules.NextTurn();
        } while (rules.CurrentActor() != &enemy);
        // Cleared after the rotation has moved, so only what Act causes is returned.
        recording.actions.clear();
        enemy.Act(rules);
        return recording.actions;
    }

    // Declared before rules because members are initialised in order and rules is built from it.
    RecordingEvents recording;
    Battle rules{recording};
};

TEST_F(ComputerTurnTest, AnOrdinaryEnemyOnCooldownAlwaysAttacks)
{
    app->debugInvulnerable = true;
    StartRules(WriteBattle("one.arc", {Data(0, 0, 0), Enemy("Crab", 40, 1, 5, 5, "Stab")}));
    AICharacter& crab = rules.Enemies()[0];
    int skills = 0;
    for (int round = 0; round < 60; ++round)
    {
        for (const bool resting : {true, false})
        {
            // Set before each Act, so whatever cooldown the previous action left behind has no
            // effect here.
            crab.skillCooldown = resting ? 1 : 0;
            recording.actions.clear();
            crab.Act(rules);
            ASSERT_EQ(recording.actions.size(), 1u);
            const std::string& action = recording.actions[0];
            EXPECT_NE(action.find("@"), std::string::npos);
            EXPECT_NE(action.substr(action.find("@") + 1), "enemy") << "always at the party";
            if (resting)
            {
                EXPECT_EQ(action.substr(0, 2), "A@") << "round " << round;
            }
            // Counts only actions that begin with the skill's name. Sixty rested turns at one in
            // three give about 20, well inside the loose bounds below.
            skills += action.rfind("Stab@", 0) == 0 ? 1 : 0;
        }
    }
    // Off cooldown it casts about a third of the time.
    EXPECT_GT(skills, 5);
    EXPECT_LT(skills, 40);
}

TEST_F(ComputerTurnTest, AnOrdinaryEnemyOnlyPicksLivingMembers)
{
    StartRules(WriteBattle("one.arc", {Data(0, 0, 0), Enemy("Crab", 40, 1, 5, 5, "Heal")}));
    // Leaves slot 2 as the only possible target, so a random choice that ignored the fallen would
    // soon show in thirty rounds.
    for (int slot : {0, 1, 3})
    {
        gGameState.party[slot].Fall();
    }
    for (int round = 0; round < 30; ++round)
    {
        recording.actions.clear();
        rules.Enemies()[0].Act(rules);
        ASSERT_EQ(recording.actions.size(), 1u);
        const std::string& action = recording.actions[0];
        EXPECT_EQ(action.substr(action.find("@")), "@2") << action;
    }
}

TEST_F(ComputerTurnTest, TheBossFollowsItsPatternFromTheFirstStep)
{
    // The lists below name all four slots, so the whole party has to outlast twelve boss turns.
    app->debugInvulnerable = true;
    StartRules(WriteBattle(
        "boss.arc", {Data(0, 0, 0), Enemy("Captain", 500, 10, 15, 9, "Boss Skill 1", true)}));
    AICharacter& boss = rules.Enemies()[0];
    using Actions = std::vector<std::string>;
    const Actions all1 = {"Boss Skill 1@0", "Boss Skill 1@1", "Boss Skill 1@2", "Boss Skill 1@3"};
    const Actions all3 = {"Boss Skill 3@0", "Boss Skill 3@1", "Boss Skill 3@2", "Boss Skill 3@3"};
    const Actions odd = {"Boss Skill 2@1", "Boss Skill 2@3", "A@1", "A@3"};
    // "A@*" is the attack on a random living member.
    const Actions even = {"Boss Skill 2@0", "Boss Skill 2@2", "A@0", "A@2", "A@*"};
    const Actions attack = {"A@*"};
    const Actions nothing = {};
    // One entry per boss turn, with the actions in the order they are reported. Turn six, for
    // instance, is Boss Skill 2 on slots 1 and 3, then an attack on each of them.
    const std::vector<Actions> expected = {all1, attack,  all3, attack, all3, odd,
                                           even, nothing, all3, odd,    odd,  even};
    for (size_t turn = 0; turn < expected.size(); ++turn)
    {
        SCOPED_TRACE(testing::Message() << "boss turn " << turn + 1);
        Actions actions = EnemyTurn(boss);
        // Stops at a wrong count before expected is indexed by i; for the empty eighth turn this
        // is the whole check.
        ASSERT_EQ(actions.size(), expected[turn].size()) << testing::PrintToString(actions);
        for (size_t i = 0; i < actions.size(); ++i)
        {
            if (expected[turn][i] == "A@*")
            {
                EXPECT_EQ(actions[i].substr(0, 2), "A@");
                EXPECT_NE(actions[i], "A@enemy");
            }
            else
            {
                EXPECT_EQ(actions[i], expected[turn][i]);
            }
        }
    }
    EXPECT_EQ(boss.bossTurn, 2) << "the pattern wrapped round twice";
    EXPECT_EQ(boss.stunTurns, 0);
}

TEST_F(ComputerTurnTest, EveryBossBattleStartsThePatternAfresh)
{
    app->debugInvulnerable = true;
    const std::string path = WriteBattle(
        "boss.arc", {Data(0, 0, 0), Enemy("Captain", 500, 10, 15, 9, "Boss Skill 1", true)});
    const std::vector<std::string> opening = {"Boss Skill 1@0", "Boss Skill 1@1", "Boss Skill 1@2",
                                              "Boss Skill 1@3"};
    // A boss battle lost (or left) after a few turns, then a new game and the boss again.
    for (const char* battle : {"the first boss battle", "the boss battle of a new game"})
    {
        // Here battle is the loop's label and hides the fixture's scene pointer of the same name.
        SCOPED_TRACE(battle);
        ResetGameState();
        // The same rules object serves both passes. Four turns are played in the first, so a
        // pattern position that survived would open the second with turn five, Boss Skill 3, and
        // fail.
        StartRules(path);
        ASSERT_EQ(rules.Enemies().size(), 1u);
        AICharacter& boss = rules.Enemies()[0];
        EXPECT_EQ(EnemyTurn(boss), opening) << "the boss opens with Boss Skill 1 on the crew";
        // Three turns more: an attack, Boss Skill 3 on the crew and an attack.
        for (int turn = 0; turn < 3; ++turn)
        {
            EXPECT_FALSE(EnemyTurn(boss).empty());
        }
    }
}
} // namespace
