// The choices of the Options page last: the game started again after they were made starts
// with them.
#include "core/Audio.h"
#include "core/PlayerOptions.h"
#include "engine/NESystem.h"
#include "menus/MainMenu.h"
#include "menus/MenuRunTest.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace
{
class OptionsLastTest : public MenuRunTest
{
protected:
    // Ends this run of the game and starts the next, as the player quitting and starting it
    // again would; the main menu is current.
    void Restart()
    {
        app->GameExit();
        started = false;
        // A new run starts with the mixer module's own defaults.
        gAudio.musicLevel = kVolumeSteps;
        gAudio.effectLevel = kVolumeSteps;
        app = std::make_unique<GameApp>();
        started = app->GameInit(nullptr, kShowNormal);
        ASSERT_TRUE(started);
        ShowMainMenu();
    }

    void ShowMainMenu()
    {
        app->requestedScene = app->mainMenu.get();
        Frames(2);
    }
};

TEST_F(OptionsLastTest, MuteWindowAndVolumesChosenInOptionsHoldAtTheNextStart)
{
    ShowMainMenu();
    MainMenu* menu = app->mainMenu.get();
    Click(menu->optionsButton);
    Click(menu->volumes.music.lowerButton);
    Click(menu->volumes.effects.lowerButton);
    Click(menu->volumes.effects.lowerButton);
    Click(menu->fullscreenButton);
    Click(menu->muteButton);
    ASSERT_TRUE(app->muted);

    Restart();
    menu = app->mainMenu.get();
    EXPECT_TRUE(app->muted);
    EXPECT_FALSE(app->fullscreen);
    EXPECT_FALSE(gNEFullScreen) << "the window starts as a window";
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeMuted);
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 0.0);
    Click(menu->optionsButton);
    EXPECT_EQ(menu->muteButton.label.text, "Unmute Sound");
    EXPECT_EQ(menu->fullscreenButton.label.text, "Fullscreen");
    EXPECT_EQ(menu->volumes.music.line.text, "Music Volume 9");
    EXPECT_EQ(menu->volumes.effects.line.text, "Effects Volume 8");

    Click(menu->muteButton);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeNormal * 9 / kVolumeSteps);
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 0.8);
}
} // namespace
