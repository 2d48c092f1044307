#include "combat/CombatCompletionScene.h"
#include "combat/CombatScene.h"
#include "engine/NEKeys.h"
#include "menus/PauseScene.h"
#include "tests/combat/CombatRunTest.h"

#include <gtest/gtest.h>

namespace
{
// Battles played with the keys alone: the mouse never moves.
class KeyboardBattleTest : public CombatRunTest
{
protected:
    // A key down for one frame and up in the next.
    void Tap(unsigned key)
    {
        NETestSetKey(key, true);
        Frames(1);
        NETestSetKey(key, false);
        Frames(1);
    }

    // Two crabs that hit for nothing and fall to a few blows, the party far faster.
    void BeginAgainstTwoCrabs()
    {
        SetPartySpeeds({100, 90, 80, 70});
        Begin(WriteBattle("keys.arc", {Data(5, 10, 5), Enemy("Crab", 12, 0, 0, -100, "Heal"),
                                       Enemy("Eel", 12, 0, 0, -100, "Heal")}),
              &scene);
    }
};

TEST_F(KeyboardBattleTest, ABattleIsFoughtToItsEndAndLeftWithTheKeysAlone)
{
    BeginAgainstTwoCrabs();
    const CommandPanel::Buttons& buttons = battle->GetButtons();
    AICharacter& eel = battle->GetBattle().Enemies()[1];
    bool choseTheSecond = false;
    for (int turn = 0; turn < 40 && !battle->GetBattle().Victory(); ++turn)
    {
        ASSERT_NE(WaitForPartyTurn(), nullptr);
        EXPECT_TRUE(buttons.attack.focused) << "every party turn opens on Attack";
        Tap(kNEKeyEnter);
        ASSERT_TRUE(battle->ChoosingTarget());
        if (!choseTheSecond)
        {
            // The first blow goes to the second crab, picked with Down.
            EXPECT_TRUE(buttons.targets[0].focused) << "the targets open on the first";
            Tap(kNEKeyDown);
            EXPECT_TRUE(buttons.targets[1].focused);
            const int before = eel.hp;
            Tap(kNEKeyEnter);
            EXPECT_LT(eel.hp, before) << "Return attacked the focused target";
            choseTheSecond = true;
            continue;
        }
        Tap(kNEKeyEnter);
    }
    ASSERT_TRUE(battle->GetBattle().Victory());
    for (int frame = 0; frame < 10 && app->currentScene != app->combatCompletionScene.get();
         ++frame)
    {
        FrameLasting(0.5);
    }
    ASSERT_EQ(app->currentScene, app->combatCompletionScene.get());
    EXPECT_TRUE(app->combatCompletionScene->continueButton.focused);
    Tap(kNEKeyEnter);
    EXPECT_EQ(app->currentScene, &scene) << "Continue went back where the battle began";
}

TEST_F(KeyboardBattleTest, EscapeAmongTheTargetsGoesBackToTheCommandsAndAmongThemPauses)
{
    BeginAgainstTwoCrabs();
    ASSERT_NE(WaitForPartyTurn(), nullptr);
    // Skill, two down past Defend, shows the targets too.
    Tap(kNEKeyDown);
    Tap(kNEKeyDown);
    ASSERT_TRUE(battle->GetButtons().skill.focused);
    Tap(kNEKeyEnter);
    ASSERT_TRUE(battle->ChoosingTarget());
    Tap(kNEKeyEscape);
    EXPECT_FALSE(battle->ChoosingTarget());
    EXPECT_TRUE(battle->AwaitingCommand()) << "the turn still waits for a command";
    EXPECT_TRUE(battle->GetButtons().skill.focused) << "the focus is back on Skill";
    EXPECT_EQ(app->currentScene, battle) << "not paused";
    Tap(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, app->pauseScene.get());
}
} // namespace
