/*
 * Runs the main menu through real game frames and checks its pages, keyboard focus, settings,
 * start of play, quitting and moving background. The fixture makes the menu current and keeps a
 * plain pointer to it; the tests click, tap keys or call the page functions directly, then read
 * the menu, the app and the global audio, key and screen state. Page changes and scene requests
 * take effect in a later frame, so the number of frames run before a check matters. Many case
 * tables are one sequence, where a row starts from the state the previous row left.
 */
#include "menus/MainMenu.h"
#include "menus/MenuRunTest.h"

#include "core/Audio.h"
#include "core/KeyBindings.h"
#include "core/PlayerOptions.h"
#include "engine/NEGraphics.h"
#include "entity/GameState.h"
#include "world/overworld/Overworld.h"

#include <SDL_mixer.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// The main menu run by the game's own frames and clicked with the scripted mouse.
class MainMenuTest : public MenuRunTest
{
protected:
    // The base has to build the app first, because the menu pointer is taken from it. A failed
    // ASSERT here keeps the test body from running against some other scene.
    void SetUp() override
    {
        MenuRunTest::SetUp();
        menu = app->mainMenu.get();
        app->requestedScene = menu;
        Frames(2); // enter, then the main page's buttons join
        ASSERT_EQ(app->currentScene, menu);
    }

    void TearDown() override
    {
        // The bindings are global and outlive the fixture, so a key rebound by one test would
        // otherwise still be in force in the next.
        gKeyBindings = KeyBindings::Defaults();
        MenuRunTest::TearDown();
    }

    ::testing::AssertionResult ShowsExactly(const std::vector<const Button*>& page) const
    {
        // The base class has to be named: this one-argument function hides the base's two-argument
        // one, so an unqualified call would not compile.
        return MenuRunTest::ShowsExactly(*menu, page);
    }

    // The main page's buttons in the order the Down key visits them from Play. ShowsExactly
    // compares presence and count, so the order does not affect its result.
    std::vector<const Button*> MainPage() const
    {
        return {&menu->playButton, &menu->optionsButton, &menu->howToPlayButton,
                &menu->creditsButton, &menu->quitButton};
    }

    // Not owned: the app holds the scene, so the pointer is good only while that app exists.
    MainMenu* menu = nullptr;
};

// Walks the pages with the mouse. A row opens its page from the main page and returns by that
// page's own button, so a failed return also upsets the rows after it, whose opener is then not on
// screen.
TEST_F(MainMenuTest, EveryPageShowsExactlyItsButtonsAndBackReturnsToTheMain)
{
    struct Page
    {
        const char* name;
        const Button* opener;
        std::vector<const Button*> buttons;
        // For the quit page this is the cancel button, since declining is the way back from there.
        const Button* back;
        // Compared by address with PagePicture. Options and the quit page have no picture of their
        // own and keep the logo.
        const Sprite* picture;
        bool confirmation;
    };
    const Page pages[] = {
        {"options",
         &menu->optionsButton,
         {&menu->controlsButton, &menu->muteButton, &menu->fullscreenButton,
          &menu->optionsBackButton, &menu->volumes.music.lowerButton,
          &menu->volumes.music.raiseButton, &menu->volumes.effects.lowerButton,
          &menu->volumes.effects.raiseButton},
         &menu->optionsBackButton,
         &menu->logo,
         false},
        {"how to play",
         &menu->howToPlayButton,
         {&menu->howToPlayBackButton},
         &menu->howToPlayBackButton,
         &menu->howToPlayImage,
         false},
        {"credits",
         &menu->creditsButton,
         {&menu->creditsBackButton},
         &menu->creditsBackButton,
         &menu->creditsImage,
         false},
        {"quit",
         &menu->quitButton,
         {&menu->cancelQuitButton, &menu->confirmQuitButton},
         &menu->cancelQuitButton,
         &menu->logo,
         true},
    };
    // The untouched menu is checked first; inside the loop the main page is seen only after a
    // return from another page.
    EXPECT_TRUE(ShowsExactly(MainPage()));
    EXPECT_EQ(menu->PagePicture(), &menu->logo);
    EXPECT_FALSE(menu->IsQuitPageOpen());
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.name);
        Click(*page.opener);
        EXPECT_TRUE(ShowsExactly(page.buttons));
        EXPECT_EQ(menu->PagePicture(), page.picture);
        EXPECT_EQ(menu->IsQuitPageOpen(), page.confirmation);
        Click(*page.back);
        EXPECT_TRUE(ShowsExactly(MainPage()));
        EXPECT_EQ(menu->PagePicture(), &menu->logo);
    }
    EXPECT_EQ(menu->confirmText.text, "Are you sure?");
    // The last row opened the quit page and declined, which must leave the game running.
    EXPECT_FALSE(app->exitRequested);
}

// The same pages by keyboard alone. A row also names the button that must hold the focus as its
// page opens, so that Return has a known target without a further move.
TEST_F(MainMenuTest, EveryPageOpensWithTheArrowsAndReturnAndEscapeComesBack)
{
    struct Page
    {
        const char* name;
        // Downs from Play to the page's button.
        int downs;
        std::vector<const Button*> buttons;
        const Button* focused;
    };
    const Page pages[] = {
        {"options",
         1,
         {&menu->controlsButton, &menu->muteButton, &menu->fullscreenButton,
          &menu->optionsBackButton, &menu->volumes.music.lowerButton,
          &menu->volumes.music.raiseButton, &menu->volumes.effects.lowerButton,
          &menu->volumes.effects.raiseButton},
         &menu->controlsButton},
        {"how to play", 2, {&menu->howToPlayBackButton}, &menu->howToPlayBackButton},
        {"credits", 3, {&menu->creditsBackButton}, &menu->creditsBackButton},
        {"quit", 4, {&menu->cancelQuitButton, &menu->confirmQuitButton}, &menu->cancelQuitButton},
    };
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.name);
        // The downs are counted from Play, so the focus must be back there after the previous
        // row's Escape. For Credits, three downs pass through Options and How to play before
        // stopping on Credits.
        EXPECT_EQ(menu->focus.Focused(), &menu->playButton) << "the main page opens on Play";
        for (int down = 0; down < page.downs; ++down)
        {
            TapKey(kNEKeyDown);
        }
        TapKey(kNEKeyEnter);
        EXPECT_TRUE(ShowsExactly(page.buttons));
        EXPECT_EQ(menu->focus.Focused(), page.focused);
        // Escape closes a page opened from the main page; on the main page itself the same key
        // opens the quit page.
        TapKey(kNEKeyEscape);
        EXPECT_TRUE(ShowsExactly(MainPage()));
    }
    EXPECT_FALSE(app->exitRequested);
}

// Opens Options by keyboard and follows the focus through a layout that is a column with two
// volume rows in it. Down enters a row at its lower button, and Left and Right move within the
// row.
TEST_F(MainMenuTest, TheArrowsReachTheVolumesDownTheOptionsPageAndStepAlongTheirRows)
{
    TapKey(kNEKeyDown);
    TapKey(kNEKeyEnter);
    VolumeStepper& music = menu->volumes.music;
    VolumeStepper& effects = menu->volumes.effects;
    struct Step
    {
        unsigned key;
        const Button* focused;
        const char* why;
    };
    const Step steps[] = {
        {kNEKeyDown, &menu->muteButton, "down the column from Controls"},
        {kNEKeyDown, &menu->fullscreenButton, "down the column"},
        {kNEKeyDown, &music.lowerButton, "to the music row, its first button"},
        {kNEKeyRight, &music.raiseButton, "along the row, past the middle column"},
        {kNEKeyLeft, &music.lowerButton, "back along the row"},
        {kNEKeyDown, &effects.lowerButton, "down to the effects row"},
        {kNEKeyDown, &menu->optionsBackButton, "down to Back"},
        {kNEKeyUp, &effects.lowerButton, "up to the effects row"},
    };
    // The steps are one continuous walk: the focus expected by one row is the starting point of
    // the next, so rows cannot be reordered or dropped on their own.
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.why);
        TapKey(step.key);
        EXPECT_EQ(menu->focus.Focused(), step.focused);
    }
    // The walk ended on the effects row's lower button, so Return takes the volume from its
    // starting 10 to 9.
    TapKey(kNEKeyEnter);
    EXPECT_EQ(effects.line.text, "Effects Volume 9") << "Return steps the focused volume";
}

// Goes from the main page to Options to the controls page, then rebinds Thrust to Down. Down is
// chosen because it also moves the focus in a menu, so a press handled twice would show up as a
// moved focus.
TEST_F(MainMenuTest, TheControlsPageRebindsWithTheKeysAndTheAwaitedKeyIsNotAlsoAMove)
{
    TapKey(kNEKeyDown);
    TapKey(kNEKeyEnter);
    ASSERT_EQ(menu->focus.Focused(), &menu->controlsButton);
    TapKey(kNEKeyEnter);
    ControlsPage& page = menu->controls;
    ASSERT_TRUE(page.IsOpen());
    // The key buttons are indexed by the numeric value of the action, so the array has to follow
    // the order of the Action enumeration.
    const Button& thrust = page.keyButtons[static_cast<int>(Action::Thrust)];
    EXPECT_EQ(menu->focus.Focused(), &thrust);
    TapKey(kNEKeyEnter);
    // Return on a key button does not bind Return; it only starts the wait for the next key.
    ASSERT_EQ(page.awaited, Action::Thrust);
    TapKey(kNEKeyDown);
    EXPECT_EQ(gKeyBindings.KeyOf(Action::Thrust), kNEKeyDown);
    EXPECT_EQ(menu->focus.Focused(), &thrust) << "the new key did not move the focus";
    TapKey(kNEKeyEscape);
    EXPECT_FALSE(page.IsOpen());
    // A button's scene pointer is set while it is in a scene, so this one non-null pointer shows
    // that Escape went back one level and not to the main page.
    EXPECT_NE(menu->optionsBackButton.scene, nullptr) << "back on the Options page";
}

// Covers both answers to the quit question. The page opens with the focus on Back, so a hasty
// Return keeps the game running, and leaving takes a deliberate Up first.
TEST_F(MainMenuTest, EscapeOnTheMainPageAsksWhetherToQuitAndReturnOnBackStays)
{
    TapKey(kNEKeyEscape);
    ASSERT_TRUE(menu->IsQuitPageOpen());
    TapKey(kNEKeyEnter);
    EXPECT_TRUE(ShowsExactly(MainPage())) << "Return on the focused Back";
    EXPECT_FALSE(app->exitRequested);
    TapKey(kNEKeyEscape);
    TapKey(kNEKeyUp);
    TapKey(kNEKeyEnter);
    EXPECT_TRUE(app->exitRequested) << "Quit, above Back";
}

// The page functions are called outside a frame, and the buttons are compared after the next one.
// Three requests before one frame must leave only the quit page's two buttons, with nothing from
// Options or the main page.
TEST_F(MainMenuTest, ShowingTwoPagesInOneFrameKeepsOnlyTheLast)
{
    menu->ShowOptionsPage(nullptr);
    menu->ShowMainPage(nullptr);
    menu->ShowQuitPage(nullptr);
    Frames(1);
    EXPECT_TRUE(ShowsExactly({&menu->cancelQuitButton, &menu->confirmQuitButton}));
    // Asking for the same page twice must not enter its buttons twice; ShowsExactly fails if a
    // button is in the list more than once.
    menu->ShowMainPage(nullptr);
    menu->ShowMainPage(nullptr);
    Frames(1);
    EXPECT_TRUE(ShowsExactly(MainPage()));
}

// Two clicks on one button: the first row expects the muted state and the second the original one.
// The label offset is recorded before the first click so that the return can be compared exactly.
TEST_F(MainMenuTest, MuteTwiceRestoresCaptionVolumeAndOffset)
{
    Click(menu->optionsButton);
    ASSERT_EQ(menu->muteButton.label.text, "Mute Sound");
    const float muteLabelX = menu->muteButton.labelOffset.x;
    struct State
    {
        const char* caption;
        bool muted;
        double masterVolume;
        int musicVolume;
    };
    const State states[] = {
        {"Unmute Sound", true, 0.0, 0},
        {"Mute Sound", false, 1.0, 64},
    };
    for (const State& state : states)
    {
        SCOPED_TRACE(state.caption);
        Click(menu->muteButton);
        EXPECT_EQ(menu->muteButton.label.text, state.caption);
        // The longer caption starts further left to stay centred.
        if (state.muted)
        {
            EXPECT_LT(menu->muteButton.labelOffset.x, muteLabelX - 5.0f);
        }
        else
        {
            EXPECT_FLOAT_EQ(menu->muteButton.labelOffset.x, muteLabelX);
        }
        EXPECT_EQ(app->muted, state.muted);
        EXPECT_DOUBLE_EQ(gAudio.masterVolume, state.masterVolume);
        // Passing -1 to Mix_VolumeMusic reads the volume without changing it, so this is what the
        // mixer really uses and not the app's own idea of it.
        EXPECT_EQ(Mix_VolumeMusic(-1), state.musicVolume);
    }
}

// Both volumes run from 0 to 10 in whole steps. Music is scaled from 64 in whole numbers, so step
// 7 gives 448 / 10 = 44 and step 1 gives 6; effects map to tenths, so step 4 gives 0.4.
TEST_F(MainMenuTest, VolumeStepsApplyStayInRangeAndAreSaved)
{
    Click(menu->optionsButton);
    VolumeStepper& music = menu->volumes.music;
    VolumeStepper& effects = menu->volumes.effects;
    EXPECT_EQ(music.line.text, "Music Volume 10");
    EXPECT_EQ(effects.line.text, "Effects Volume 10");
    struct Step
    {
        const Button* button;
        int clicks;
        int musicVolume;
        double masterVolume;
        const char* line;
    };
    // Rows build on each other. Five raises from 7 stop at 10, and eleven lowers from 10 stop at
    // 0. A row also states the volume it does not touch, which shows that the two steppers are
    // independent.
    const Step steps[] = {
        {&music.lowerButton, 3, 44, 1.0, "Music Volume 7"},
        {&music.raiseButton, 5, 64, 1.0, "Music Volume 10"},
        {&effects.lowerButton, 11, 64, 0.0, "Effects Volume 0"},
        {&effects.raiseButton, 4, 64, 0.4, "Effects Volume 4"},
        {&music.lowerButton, 10, 0, 0.4, "Music Volume 0"},
        {&music.raiseButton, 1, 6, 0.4, "Music Volume 1"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.line);
        for (int i = 0; i < step.clicks; ++i)
        {
            Click(*step.button);
        }
        EXPECT_EQ(Mix_VolumeMusic(-1), step.musicVolume);
        EXPECT_DOUBLE_EQ(gAudio.masterVolume, step.masterVolume);
        const Text& line = step.button == &music.lowerButton || step.button == &music.raiseButton
                               ? music.line
                               : effects.line;
        EXPECT_EQ(line.text, step.line);
    }
    // A second Settings object reads the same path, so the values must have reached the file and
    // not just the app's memory. The -1 is outside the range of steps and cannot pass for a saved
    // volume.
    Settings saved(app->settings.Path());
    saved.Load();
    EXPECT_EQ(saved.GetInt(kMusicVolumeSetting, -1), 1);
    EXPECT_EQ(saved.GetInt(kEffectVolumeSetting, -1), 4);

    // Stepping while muted changes the stored level and its caption but not the sound. Effects go
    // from 4 to 5 in silence, and unmuting then gives 0.5, with music back at its step 1 volume of
    // 6.
    Click(menu->muteButton);
    Click(effects.raiseButton);
    EXPECT_EQ(effects.line.text, "Effects Volume 5");
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 0.0) << "a step does not unmute";
    Click(menu->muteButton);
    EXPECT_DOUBLE_EQ(gAudio.masterVolume, 0.5);
    EXPECT_EQ(Mix_VolumeMusic(-1), 6);
}

// The caption names the mode a click would switch to, not the current one: it reads Windowed while
// the game is fullscreen. The app's flag, the engine's flag and the caption have to change
// together.
TEST_F(MainMenuTest, FullscreenToggleSwitchesTheWindowAndTheCaption)
{
    ASSERT_TRUE(app->fullscreen) << "the game starts fullscreen";
    Click(menu->optionsButton);
    EXPECT_EQ(menu->fullscreenButton.label.text, "Windowed");
    Click(menu->fullscreenButton);
    EXPECT_FALSE(app->fullscreen);
    EXPECT_FALSE(gNEFullScreen);
    EXPECT_FLOAT_EQ(gNEScreenScaleX, 1.0f);
    EXPECT_EQ(menu->fullscreenButton.label.text, "Fullscreen");
    Click(menu->fullscreenButton); // the click lands through the new screen scale
    EXPECT_TRUE(app->fullscreen);
    EXPECT_TRUE(gNEFullScreen);
    EXPECT_EQ(menu->fullscreenButton.label.text, "Windowed");
}

// Follows a click on Play frame by frame: the loading screen is drawn first, the new game is
// loaded in the next frame, and the overworld becomes current in the one after. The second half
// returns to the menu and expects it to be ready for another start.
TEST_F(MainMenuTest, PlayLoadsOnceBehindTheLoadingScreenAndIsReArmedOnReturn)
{
    // A marker that a new game would overwrite, so its survival shows that loading has not
    // happened yet.
    gGameState.hunger = -1;
    // Click is not used here because it runs one more frame after the click, and that frame would
    // already do the loading.
    MoveCursorTo(menu->playButton.position.x + 10, menu->playButton.position.y + 10);
    Frames(1);
    ClickFrames();
    EXPECT_TRUE(menu->loading) << "the loading screen shows from the click's frame on";
    EXPECT_EQ(NEGfxGetFrameDrawCalls(), 1) << "the opaque loading screen alone, nothing under it";
    EXPECT_FALSE(menu->playButton.onClick);
    EXPECT_EQ(gGameState.hunger, -1) << "nothing is loaded in the click's frame";
    EXPECT_EQ(app->requestedScene, menu);

    // A second click finds no callback.
    menu->playButton.OnClick();
    // The button is called directly, past the mouse handling. With its callback gone, the call
    // must neither start a second load nor request another scene.
    EXPECT_TRUE(menu->loading);
    EXPECT_EQ(app->requestedScene, menu);

    Frames(1);
    EXPECT_EQ(app->requestedScene, app->overworld.get());
    EXPECT_EQ(gGameState.hunger, gGameState.maxHunger) << "a new game's play state";
    EXPECT_EQ(static_cast<int>(gGameState.party.size()), GameState::kPartySize);
    Frames(1);
    EXPECT_EQ(app->currentScene, app->overworld.get());

    // Back in the menu: main page, Play armed, captions from the current settings.
    SetSoundMuted(true);
    // The app's flag and the engine's window are set separately here, as no button is there to do
    // both. The menu has to pick up the change when it is entered again.
    app->fullscreen = false;
    NEToogleFullScreen(false);
    menu->ShowCreditsPage(nullptr); // left on another page
    app->requestedScene = menu;
    Frames(2);
    EXPECT_FALSE(menu->loading);
    EXPECT_TRUE(menu->playButton.onClick);
    EXPECT_TRUE(ShowsExactly(MainPage()));
    EXPECT_EQ(menu->muteButton.label.text, "Unmute Sound");
    EXPECT_EQ(menu->fullscreenButton.label.text, "Fullscreen");
    EXPECT_EQ(gAudio.currentMusic, menu->menuMusic);
}

// The first click on Quit only opens the question; the exit is requested by the confirming button
// alone.
TEST_F(MainMenuTest, QuitAfterConfirmationEndsTheGame)
{
    EXPECT_NE(menu->menuMusic, nullptr);
    EXPECT_EQ(gAudio.currentMusic, menu->menuMusic) << "the menu plays its music";
    Click(menu->quitButton);
    EXPECT_FALSE(app->exitRequested);
    Click(menu->confirmQuitButton);
    EXPECT_TRUE(app->exitRequested);
}

// Places the cross by hand near each side of the window and runs one frame. At 75 units a second a
// frame moves it about 1.25, so the left case goes from -127.9 to about -129.15 and must reappear
// at 1344 on the right.
TEST_F(MainMenuTest, CrossWrapsAroundTheWindow)
{
    constexpr float kPi = 3.14159265f;
    struct Case
    {
        const char* edge;
        NEVec2 start;
        float heading; // 0 is straight down
        // NAN marks the axis that does not wrap in this case; that coordinate only has to stay
        // near its start.
        float expectedX;
        float expectedY;
    };
    const Case cases[] = {
        {"right", {1408.5f, 300.0f}, kPi / 2, -64.0f, NAN},
        {"left", {-127.9f, 300.0f}, -kPi / 2, 1344.0f, NAN},
        {"bottom", {600.0f, 848.1f}, 0.0f, NAN, -64.0f},
        {"top", {600.0f, -127.9f}, kPi, NAN, 784.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.edge);
        menu->cross.offset = c.start;
        menu->crossHeading = c.heading;
        // The velocity has to agree with the heading set above it. Heading 0 gives (0, 75), which
        // is down because y grows downwards, and kPi / 2 gives (75, 0), to the right.
        menu->crossVelocity = {std::sin(c.heading) * 75.0f, std::cos(c.heading) * 75.0f};
        Frames(1);
        const NEVec2 at = menu->cross.offset;
        // NAN compares unequal to everything, itself included, so only isnan can recognise the
        // marker.
        if (std::isnan(c.expectedX))
        {
            EXPECT_NEAR(at.x, c.start.x, 0.5f);
        }
        else
        {
            EXPECT_FLOAT_EQ(at.x, c.expectedX);
        }
        if (std::isnan(c.expectedY))
        {
            EXPECT_NEAR(at.y, c.start.y, 0.5f);
        }
        else
        {
            EXPECT_FLOAT_EQ(at.y, c.expectedY);
        }
    }
}

TEST_F(MainMenuTest, CrossWandersAtItsSpeedAndDropsFadingDots)
{
    const NEVec2 start = menu->cross.offset;
    constexpr int kFrames = 120; // two seconds
    Frames(kFrames);
    const float speed = std::hypot(menu->crossVelocity.x, menu->crossVelocity.y);
    EXPECT_NEAR(speed, 75.0f, 1e-3);
    const float moved = std::hypot(menu->cross.offset.x - start.x, menu->cross.offset.y - start.y);
    EXPECT_GT(moved, 0.0f);
    // A straight path is the longest possible, so a wandering cross can only end up nearer. The
    // limit allows two spare frames and one unit: 75 * 122 / 60 + 1 = 153.5.
    EXPECT_LE(moved, 75.0f * (kFrames + 2) / 60.0f + 1.0f);

    // 1.5 dots a second, each 64 x 64, fading in over the first second.
    ASSERT_GE(menu->dots.particles.size(), 2u);
    // Two seconds at 1.5 dots a second make 3, and one more or less is allowed for where the first
    // dot falls. The lower bound above is an ASSERT because front() below needs a dot to exist.
    EXPECT_LE(menu->dots.particles.size(), 4u);
    for (const Particle& dot : menu->dots.particles)
    {
        EXPECT_DOUBLE_EQ(dot.scaleX, 64.0);
        EXPECT_DOUBLE_EQ(dot.scaleY, 64.0);
        EXPECT_DOUBLE_EQ(dot.lifetime, 8.0);
        // Without a velocity the dots stay where they were dropped, and so mark the path of the
        // cross.
        EXPECT_DOUBLE_EQ(dot.velocityX, 0.0);
        EXPECT_DOUBLE_EQ(dot.velocityY, 0.0);
    }
    // The newest dot is at the front. At 1.5 a second it is at most about 0.67 seconds old, which
    // is still within the one second of fading in.
    const Particle& newest = menu->dots.particles.front();
    EXPECT_LT(ParticleEmitter::FadeFactor(newest), 1.0) << "a fresh dot is still fading in";
}
} // namespace
