/*
 * Wins short battles and checks what the victory screen does with them: rewards, level-ups, the
 * Continue button, the music and the pulsing background. WinFrom plays the whole way from the
 * battle file to the screen, and the tests then inspect the screen through Rewards. That screen is
 * one object shared by all battles of a test, so several tests look for things left over from an
 * earlier visit.
 */
#include "combat/CombatCompletionScene.h"
#include "core/Audio.h"
#include "tests/combat/CombatRunTest.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Overworld.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class VictoryScreenTest : public CombatRunTest
{
protected:
    // Wins a battle with rewards 20, 50 and 15 against one weak enemy started from `from`:
    // Maren's blow ends it, and the victory screen follows 2.5 seconds later.
    void WinFrom(Scene* from, bool withRewards = true)
    {
        SetPartySpeeds({100, 1, 1, 1});
        // One hit point and no defence, so a single attack wins. At speed -100 the enemy cannot
        // act before Maren.
        std::vector<arcfixture::Element> elements = {Enemy("Crab", 1, 0, 0, -100, "Heal")};
        if (withRewards)
        {
            // The Data element has to stand before the enemies. Without it the battle file names
            // no rewards at all.
            elements.insert(elements.begin(), Data(20, 50, 15));
        }
        Begin(WriteBattle("won.arc", elements), from);
        // A failed ASSERT in this helper leaves only the helper, and the calling test carries on
        // with its own checks.
        ASSERT_TRUE(WaitForTurnOf(gGameState.party[0]));
        Click(battle->GetButtons().attack);
        Click(battle->GetButtons().targets[0]);
        ASSERT_TRUE(battle->GetBattle().Victory());
        RunSeconds(2.6, 0.1);
        Frames(1);
        ASSERT_EQ(app->currentScene, app->combatCompletionScene.get());
    }

    CombatCompletionScene& Rewards() { return *app->combatCompletionScene; }
};

TEST_F(VictoryScreenTest, RewardsAreAppliedAndReportedWithTheLevelUps)
{
    // Starts full, so the 20 points of food have no room and must be cut off.
    gGameState.hunger = gGameState.maxHunger;
    Character& maren = gGameState.party[0];
    Character& tobias = gGameState.party[1];
    Character& isolde = gGameState.party[2];
    Character& bram = gGameState.party[3];
    // Far below full health, so all 15 points count and give 25.
    tobias.hp = 10;
    // Isolde has fallen but is close to her next level; Bram is close to his too.
    isolde.xp = 60;
    isolde.Fall();
    bram.xp = 50;
    WinFrom(&scene);

    EXPECT_EQ(gGameState.hunger, gGameState.maxHunger) << "hunger never goes above full";
    EXPECT_EQ(tobias.hp, 25);
    EXPECT_EQ(maren.xp, 50);
    EXPECT_EQ(maren.level, 1);
    EXPECT_EQ(isolde.level, 2) << "a fallen member still earns experience";
    // The 15 points of healing pass over a fallen member, so Isolde's health is the level's gain
    // alone.
    EXPECT_EQ(isolde.hp, isolde.healthGain) << "and returns with the level's health gain";
    EXPECT_EQ(bram.level, 2);
    EXPECT_EQ(bram.hp, 50 + bram.healthGain) << "heal to full, then the level's gain";

    const std::string expected[CombatCompletionScene::kLineCount] = {
        "Your hunger has replenished by 20 pts!",
        "Your party's HP has replenished by 15 pts!",
        "Your party has earned 50 XP!",
        "",
        "",
        "",
        "Isolde has leveled up by 1!",
        "Bram has leveled up by 1!",
    };
    for (int i = 0; i < CombatCompletionScene::kLineCount; ++i)
    {
        EXPECT_EQ(Rewards().lines[i].text, expected[i]) << "line " << i;
    }
    EXPECT_EQ(Rewards().levelGains[0], CombatCompletionScene::kNoLevelGain);
    EXPECT_EQ(Rewards().levelGains[2], 1);
}

TEST_F(VictoryScreenTest, ABattleWithoutRewardsGivesNoneAfterOneWithRewards)
{
    WinFrom(&scene);
    app->requestedScene = &scene;
    Frames(1);
    // Taken after the first victory, so that an old reward of 50 applied again would show.
    const int xp = gGameState.party[0].xp;
    WinFrom(&scene, false);
    EXPECT_EQ(gGameState.party[0].xp, xp);
    EXPECT_EQ(Rewards().lines[0].text, "Your hunger has replenished by 0 pts!");
    EXPECT_EQ(Rewards().lines[2].text, "Your party has earned 0 XP!");
}

TEST_F(VictoryScreenTest, ContinueReturnsWhereTheBattleBegan)
{
    IslandScene island;
    struct Case
    {
        const char* name;
        Scene* from;
    };
    for (const Case& c :
         {Case{"a sea battle", app->overworld.get()}, Case{"an island battle", &island}})
    {
        SCOPED_TRACE(c.name);
        ResetGameState();
        app->requestedScene = &scene;
        Frames(1);
        WinFrom(c.from);
        Frames(1); // the Continue button joins the screen
        const Button& button = Rewards().continueButton;
        // The second case enters the same screen again, so a button added on each visit would be
        // counted twice.
        EXPECT_EQ(std::count(Rewards().entities.begin(), Rewards().entities.end(), &button), 1);
        MoveCursorTo(button.position.x + button.width / 2, button.position.y + button.height / 2);
        Frames(1);
        MouseFrame(true);
        MouseFrame(false);
        // Checks the request, since the change itself only happens in a later frame.
        EXPECT_EQ(app->requestedScene, c.from);
    }
}

TEST_F(VictoryScreenTest, TheVictoryMusicPlaysOnceAndIsNotRestartedWhileCurrent)
{
    ASSERT_NE(Rewards().victoryMusic, nullptr);
    Mix_HaltMusic();
    // With no current track, Enter has to start the victory music itself.
    gAudio.currentMusic = nullptr;
    Rewards().Enter();
    EXPECT_EQ(gAudio.currentMusic, Rewards().victoryMusic);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // Still current (even though it has stopped meanwhile): entering again does not restart.
    Mix_HaltMusic();
    // What counts is which track is current, not whether it is sounding. The silence checked next
    // proves that Enter left it alone.
    Rewards().Enter();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(VictoryScreenTest, TheBackgroundPulsesBetweenHalfAndFullOpacity)
{
    app->requestedScene = &Rewards();
    Frames(1);
    // Each starts at the opposite end, so the first samples replace them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame)
    {
        // A sample lies at most 0.05 seconds from a turning point. Even on a straight ramp of 0.5
        // in 4.2 seconds that is an error of about 0.006, inside the tolerance of 0.01.
        FrameLasting(0.1);
        lowest = std::min(lowest, Rewards().background.tint.a);
        highest = std::max(highest, Rewards().background.tint.a);
    }
    // Twelve seconds are more than one whole swing of 8.4 seconds.
    EXPECT_NEAR(lowest, 0.5f, 0.01f);
    EXPECT_NEAR(highest, 1.0f, 0.01f);
}
} // namespace
