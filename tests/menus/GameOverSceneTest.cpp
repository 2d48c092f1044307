/*
 * Runs the game-over screen through real game frames and checks its pictures, its music and the
 * ways out of it. Tests enter it through EndGame, which passes through another scene first so that
 * each entry starts afresh with the chosen reason. Picture checks combine the sprites the screen
 * selects with pixels read back from a drawn frame. Music checks ask the mixer itself and wait in
 * real time, because playback does not follow the game's frame time. The remaining tests leave by
 * mouse or keyboard and look at the scene and game state that follow.
 */
#include "menus/GameOverScene.h"
#include "menus/MainMenu.h"
#include "menus/MenuRunTest.h"

#include "core/Audio.h"
#include "core/GameConstants.h"
#include "entity/GameState.h"

#include "support/DrawnPixels.h"
#include "world/overworld/Overworld.h"
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Real time the mixer is given to reach the end of a track and stop or go round: the checks
// return as soon as it has, so this only has to outlast a loaded machine's audio thread.
constexpr auto kMixerPatience = 30s;
// Pause between two looks at the mixer, so that waiting does not keep a processor busy.
constexpr auto kMixerPoll = 20ms;
// How far before a track's end the tests skip to.
constexpr double kBeforeTheEnd = 0.3;

// The game-over screen entered as a game end enters it, run by the game's own frames.
class GameOverSceneTest : public MenuRunTest
{
protected:
    void SetUp() override
    {
        // The base goes first: app must exist before the screen can be taken from it.
        MenuRunTest::SetUp();
        screen = app->gameOverScene.get();
    }

    // Ends the game for the reason: the screen becomes current and its buttons join.
    void EndGame(int reason)
    {
        // Leaving for another scene first makes the later request a real entry, even when the
        // game-over screen is already current, as in the tests that loop.
        app->requestedScene = &scene;
        Frames(1);
        // Set before the screen is requested, because the music started on entry depends on it.
        screen->reason = reason;
        app->requestedScene = screen;
        Frames(2);
        ASSERT_EQ(app->currentScene, screen);
    }

    // Draws the screen into a frame of its own and reads back the brightness (the sum of
    // red, green and blue) of a pixel given in reference-window pixels.
    int DrawAndReadBrightness(float x, float y)
    {
        // OpenGL counts rows from the bottom, so y is flipped before it is scaled to window
        // pixels.
        const std::vector<unsigned char> rgba =
            ReadDrawnPixels([&] { screen->Draw(); }, static_cast<int>(x * gNEScreenScaleX),
                            static_cast<int>((kViewHeight - y) * gNEScreenScaleY), 1, 1);
        // Ranges from 0 to 765; alpha is left out.
        return rgba[0] + rgba[1] + rgba[2];
    }

    // Waits in real time until done() holds; false when it still does not after patience.
    template <typename Condition>
    static bool MixerReaches(Condition done, std::chrono::milliseconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(kMixerPoll);
        }
        // Asked once more after the loop, so a condition that came true during the last sleep
        // still counts.
        return done();
    }

    // Borrowed from the app, which owns the scene; set anew for each test.
    GameOverScene* screen = nullptr;
};

TEST_F(GameOverSceneTest, EachReasonShowsItsBackgroundAndTitle)
{
    struct Case
    {
        int reason;
        const Sprite* background;
        const Sprite* title;
    };
    // The last row covers a reason without a picture of its own: it falls back to the game-over
    // background, and Title() returns null.
    const Case cases[] = {
        {kGameOverStarved, &screen->gameOverBackground, &screen->starvedImage},
        {kGameOverDehydrated, &screen->gameOverBackground, &screen->dehydratedImage},
        {kGameOverDied, &screen->gameOverBackground, &screen->diedImage},
        {kGameOverVictory, &screen->victoryBackground, &screen->victoryImage},
        {7, &screen->gameOverBackground, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reason);
        EndGame(c.reason);
        EXPECT_EQ(screen->Background(), c.background);
        EXPECT_EQ(screen->Title(), c.title);
        EXPECT_TRUE(ShowsExactly(*screen, {&screen->restartButton, &screen->quitToMenuButton}));
    }
}

TEST_F(GameOverSceneTest, VictoryBackgroundIsSteadyAndBrightTheGameOverOnePulsesInTheDark)
{
    // A patch of sky right of the panel: bright in the sunset, dark in the storm.
    constexpr float kSkyX = 1100.0f;
    constexpr float kSkyY = 330.0f;
    constexpr int kFrames = 40;
    constexpr double kFrameTime = 0.25; // ten seconds, more than one pulse
    struct Case
    {
        int reason;
        bool bright;
        bool pulses;
    };
    for (const Case& c : {Case{kGameOverVictory, true, false}, Case{kGameOverDied, false, true}})
    {
        SCOPED_TRACE(c.reason);
        EndGame(c.reason);
        // Both start outside the range of an opacity, so the first frame replaces them.
        float lowest = 2.0f;
        float highest = -1.0f;
        // The brightest possible sum, so that the first pixel read can only lower it.
        int darkest = 3 * 255;
        int brightest = 0;
        for (int i = 0; i < kFrames; ++i)
        {
            // The frame moves the pulse on before the opacity and the pixel are read, so both
            // belong to the same moment.
            FrameLasting(kFrameTime);
            const float opacity = screen->Background()->tint.a;
            lowest = std::min(lowest, opacity);
            highest = std::max(highest, opacity);
            const int brightness = DrawAndReadBrightness(kSkyX, kSkyY);
            darkest = std::min(darkest, brightness);
            brightest = std::max(brightest, brightness);
        }
        if (c.pulses)
        {
            EXPECT_GE(lowest, 0.5f - 1e-4f);
            EXPECT_LE(highest, 1.0f + 1e-4f);
            // Samples are a quarter of a second apart and may miss the exact turning point, so
            // coming within 0.02 of either end is enough.
            EXPECT_LT(lowest, 0.52f) << "the pulse reaches its low";
            EXPECT_GT(highest, 0.98f) << "the pulse reaches its high";
            EXPECT_GT(brightest, darkest) << "the pulse shows on screen";
        }
        else
        {
            EXPECT_FLOAT_EQ(lowest, 1.0f);
            EXPECT_FLOAT_EQ(highest, 1.0f);
            EXPECT_EQ(brightest, darkest) << "the victory background stands still";
        }
        // The threshold is 384, about half of 765. Even the victory sky's darkest sample must lie
        // above it, while the storm's darkest must not.
        EXPECT_EQ(darkest > 3 * 128, c.bright) << "brightness " << darkest;
    }
}

TEST_F(GameOverSceneTest, VictoryMusicPlaysOnceTheGameOverMusicLoops)
{
    struct Case
    {
        int reason;
        MusicRecord* music;
        bool loops;
    };
    // Checked before the loop, which reads each record's stream.
    ASSERT_NE(screen->victoryMusic, nullptr);
    ASSERT_NE(screen->gameOverMusic, nullptr);
    for (const Case& c : {Case{kGameOverVictory, screen->victoryMusic, false},
                          Case{kGameOverDied, screen->gameOverMusic, true}})
    {
        SCOPED_TRACE(c.reason);
        EndGame(c.reason);
        ASSERT_EQ(gAudio.currentMusic, c.music);
        ASSERT_TRUE(Mix_PlayingMusic());
        const double length = Mix_MusicDuration(c.music->stream);
        // A failed query gives a negative length; this also keeps the skip target below inside the
        // track.
        ASSERT_GT(length, 1.0);
        ASSERT_EQ(Mix_SetMusicPosition(length - kBeforeTheEnd), 0);
        if (c.loops)
        {
            // Playback starts at the skip target and only moves forward, so an earlier position
            // means the track began again. With a 60 second track, the skip lands at 59.7 and a
            // reading of 0.1 proves the loop.
            const auto wentRound = [&]
            { return Mix_GetMusicPosition(c.music->stream) < length - kBeforeTheEnd; };
            EXPECT_TRUE(MixerReaches(wentRound, kMixerPatience)) << "the track went round again";
            EXPECT_TRUE(Mix_PlayingMusic());
        }
        else
        {
            // Nothing here stops the music, so the mixer falls silent only by reaching the end.
            EXPECT_TRUE(MixerReaches([] { return !Mix_PlayingMusic(); }, kMixerPatience));
        }
    }
}

TEST_F(GameOverSceneTest, EveryGameEndStartsItsMusicFromTheBeginning)
{
    constexpr double kWellInto = 20.0;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        EndGame(kGameOverDied);
        ASSERT_EQ(gAudio.currentMusic, screen->gameOverMusic);
        EXPECT_LT(Mix_GetMusicPosition(screen->gameOverMusic->stream), 1.0);
        // Leaves the track 20 seconds in for the next round, where a resumed track would fail the
        // check for less than one second.
        ASSERT_EQ(Mix_SetMusicPosition(kWellInto), 0);
    }
}

TEST_F(GameOverSceneTest, RestartGameStartsANewGameAtSeaInTheSameFrame)
{
    EndGame(kGameOverDied);
    // Spoils the state first, so that the full values checked below can only come from a new game.
    gGameState.hunger = 0;
    gGameState.shipHealth = 0;
    gGameState.party.clear();
    MoveCursorTo(screen->restartButton.position.x + 10, screen->restartButton.position.y + 10);
    Frames(1);
    // Press and release are separate frames because the button acts on the release.
    MouseFrame(true);
    EXPECT_EQ(app->requestedScene, screen) << "a press alone does nothing";
    MouseFrame(false);
    // The new game is already set up here, although the overworld becomes current only with the
    // next frame.
    EXPECT_EQ(app->requestedScene, app->overworld.get());
    EXPECT_EQ(gGameState.hunger, gGameState.maxHunger);
    EXPECT_EQ(gGameState.shipHealth, gGameState.maxShipHealth);
    // Without this, a maximum of 0 would let the ship health check pass on the spoiled value.
    EXPECT_GT(gGameState.maxShipHealth, 0);
    EXPECT_EQ(static_cast<int>(gGameState.party.size()), GameState::kPartySize);
    Frames(1);
    EXPECT_EQ(app->currentScene, app->overworld.get());
}

TEST_F(GameOverSceneTest, TheKeysLeaveForTheMainMenuFromRestartGame)
{
    struct Way
    {
        const char* name;
        std::vector<unsigned> keys;
    };
    const Way ways[] = {
        {"Down to Quit To Menu and Return", {kNEKeyDown, kNEKeyEnter}},
        {"Escape", {kNEKeyEscape}},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        // Enters the screen again for each way, since the previous one ended in the main menu.
        EndGame(kGameOverDied);
        // Focus must begin on Restart Game, or a single Down would not land on Quit To Menu.
        EXPECT_EQ(screen->focus.Focused(), &screen->restartButton);
        for (unsigned key : way.keys)
        {
            TapKey(key);
        }
        EXPECT_EQ(app->currentScene, app->mainMenu.get());
    }
}

TEST_F(GameOverSceneTest, QuitToMenuOpensTheMainPageWhosePlayStartsANewGame)
{
    EndGame(kGameOverVictory);
    Click(screen->quitToMenuButton);
    ASSERT_EQ(app->currentScene, app->mainMenu.get());
    EXPECT_EQ(gAudio.currentMusic, app->mainMenu->menuMusic);
    // A button has a scene only while it is part of one, which tells the shown page from the
    // hidden ones.
    EXPECT_NE(app->mainMenu->playButton.scene, nullptr) << "the main page is shown";
    // Emptied only after the menu is open, so the refill below must come from Play and not from
    // leaving the game-over screen.
    gGameState.hunger = 0;
    Click(app->mainMenu->playButton);
    Frames(1);
    EXPECT_EQ(app->currentScene, app->overworld.get());
    EXPECT_EQ(gGameState.hunger, gGameState.maxHunger);
}
} // namespace
