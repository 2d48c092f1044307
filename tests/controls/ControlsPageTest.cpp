// The Controls page of the menus' Options: a key button waits for the next key pressed and
// binds it, Escape cancels, Reset To Defaults puts the game's keys back; the bindings are
// saved in the player's settings, so that a rebound thrust key still sails the ship after
// the game is started again, and the landing prompt names the land key as bound.

#include "controls/PlayRunTest.h"
#include "core/Controls.h"
#include "core/KeyBindings.h"
#include "core/Settings.h"
#include "menus/PauseScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class ControlsPageTest : public PlayRunTest
{
protected:
    void SetUp() override
    {
        PlayRunTest::SetUp();
        app->requestedScene = app->mainMenu.get();
        Frames(2);
    }

    // Opens the Controls page from the main menu's Options.
    ControlsPage& OpenControls()
    {
        MainMenu& menu = *app->mainMenu;
        Click(menu.optionsButton);
        Click(menu.controlsButton);
        return menu.controls;
    }

    static Button& KeyButton(ControlsPage& page, Action action)
    {
        return page.keyButtons[static_cast<int>(action)];
    }

    // Ends the game and starts it afresh, as the player quitting and coming back.
    void Restart()
    {
        app->GameExit();
        app = std::make_unique<GameApp>();
        started = app->GameInit(nullptr, kShowNormal);
        ASSERT_TRUE(started);
        app->requestedScene = app->mainMenu.get();
        Frames(2);
    }

    // The ship's speed after sailing from rest with the key held.
    float SpeedHolding(unsigned key)
    {
        return SpeedAfterSailing([key](bool held) { NETestSetKey(key, held); });
    }
};

TEST_F(ControlsPageTest, AReboundThrustKeySailsAndTheKeysAreStillBoundAfterARestart)
{
    ControlsPage& page = OpenControls();
    ASSERT_TRUE(page.IsOpen());
    EXPECT_EQ(KeyButton(page, Action::Thrust).label.text, "W");
    Click(KeyButton(page, Action::Thrust));
    EXPECT_EQ(page.awaited, Action::Thrust);
    TapKey(kNEKeyUp);
    EXPECT_EQ(page.awaited, Action::Count);
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Thrust), kNEKeyUp);
    EXPECT_EQ(KeyButton(page, Action::Thrust).label.text, "Up");
    Click(KeyButton(page, Action::Land));
    TapKey(kNEKeyE);

    Restart();
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Thrust), kNEKeyUp);
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Land), kNEKeyE);
    ASSERT_TRUE(StartVoyage());
    EXPECT_GT(SpeedHolding(kNEKeyUp), 0.0f);
    EXPECT_EQ(SpeedHolding(kNEKeyW), 0.0f);
    EXPECT_EQ(app->overworld->hud.prompt.text, "Press E to explore this island");
}

TEST_F(ControlsPageTest, EscapeCancelsAndResetPutsTheGamesKeysBack)
{
    ControlsPage& page = OpenControls();
    Click(KeyButton(page, Action::Land));
    EXPECT_EQ(KeyButton(page, Action::Land).label.text, "...");
    TapKey(kNEKeyEscape);
    EXPECT_EQ(page.awaited, Action::Count);
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Land), kNEKeyF);
    EXPECT_EQ(KeyButton(page, Action::Land).label.text, "F");
    EXPECT_TRUE(page.IsOpen()) << "Escape only cancelled the new key";

    // A key another action had swaps with it; both captions follow.
    Click(KeyButton(page, Action::Land));
    TapKey(kNEKeyTab);
    EXPECT_EQ(KeyButton(page, Action::Land).label.text, "Tab");
    EXPECT_EQ(KeyButton(page, Action::PartyPanel).label.text, "F");
    EXPECT_EQ(app->settings.GetString(KeyBindings::EntryName(Action::Land), ""),
              std::to_string(kNEKeyTab));

    Click(page.resetButton);
    EXPECT_EQ(gKeyBindings, KeyBindings::Defaults());
    EXPECT_EQ(KeyButton(page, Action::Land).label.text, "F");
    Settings saved(app->settings.Path());
    saved.Load();
    EXPECT_EQ(saved.GetString(KeyBindings::EntryName(Action::Land), ""), std::to_string(kNEKeyF));
}

TEST_F(ControlsPageTest, ThePauseMenuOpensItAndEscapeWhileAKeyIsAwaitedDoesNotResume)
{
    PauseScene& pause = *app->pauseScene;
    pause.returnScene = app->mainMenu.get();
    app->requestedScene = &pause;
    Frames(2);
    Click(pause.optionsButton);
    Click(pause.controlsButton);
    ASSERT_TRUE(pause.controls.IsOpen());
    Click(KeyButton(pause.controls, Action::Pause));
    TapKey(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, &pause);
    TapKey(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, app->mainMenu.get()) << "Escape resumes once no key is awaited";
}
} // namespace
