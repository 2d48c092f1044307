#include "menus/MainMenu.h"
#include "menus/MenuRunTest.h"

#include "core/Audio.h"
#include "core/KeyBindings.h"
#include "core/SoundRecord.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "menus/PauseScene.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// One sound is played as an endless loop and the other once, so that opening the menu is tested
// against both kinds of playback.
constexpr const char* kLoopSoundPath = "assets/audio/sfx/SFX_OceanWaves_Loop.ogg";
constexpr const char* kShortSoundPath = "assets/audio/sfx/SFX_Button_Click.ogg";

// A play scene as the sea, the islands and the battles are to the menu: Escape pressed in
// its update opens the pause menu over it.
class PlayStandIn : public Scene
{
public:
    // Only requests the menu; the change of scene happens in a later frame, so this update still
    // finishes as the current scene.
    void Update() override
    {
        Scene::Update();
        if (NEInputCheckTriggered(kNEKeyEscape))
        {
            // The menu has to know where Resume leads before it opens. Taking the current scene,
            // not a fixed one, is what lets one menu serve different play scenes.
            gGameApp->pauseScene->returnScene = gGameApp->currentScene;
            gGameApp->requestedScene = gGameApp->pauseScene.get();
        }
    }
};

// The pause menu opened over a stand-in play scene by a real Escape press and run by the
// game's own frames.
class PauseSceneTest : public MenuRunTest
{
protected:
    void SetUp() override
    {
        MenuRunTest::SetUp();
        menu = app->pauseScene.get();
        app->requestedScene = &play;
        Frames(1);
        ASSERT_EQ(app->currentScene, &play);
    }

    // The sounds are stopped while the base's set-up is still in place, as one of them may loop
    // without end. Stop is also called in tests that never loaded them. The global bindings are
    // put back for the next test.
    void TearDown() override
    {
        for (SoundRecord* sound : {&loopSound, &shortSound})
        {
            sound->Stop();
        }
        gKeyBindings = KeyBindings::Defaults();
        MenuRunTest::TearDown();
    }

    // Escape in the play scene; the menu opens in the next frame.
    void OpenMenu()
    {
        // The tap runs two frames. In the first the play scene sees the press and requests the
        // menu; in the second, with the key already up, the menu is current. Calling this with the
        // menu open would resume instead.
        TapKey(kNEKeyEscape);
        ASSERT_EQ(app->currentScene, menu) << "Escape did not open the menu";
    }

    ::testing::AssertionResult ShowsExactly(const std::vector<const Button*>& page) const
    {
        // Named through the base for the same reason as any hidden overload: this function's
        // one-argument form would otherwise be the only one found.
        return MenuRunTest::ShowsExactly(*menu, page);
    }

    std::vector<const Button*> MainPage() const
    {
        return {&menu->resumeButton, &menu->optionsButton, &menu->howToPlayButton,
                &menu->quitButton};
    }

    // The app keeps raw pointers to this scene, so it is a member of the fixture and lives until
    // after TearDown. A local in a test body would be gone before the app ends.
    PlayStandIn play;
    PauseScene* menu = nullptr;
    SoundRecord loopSound;
    SoundRecord shortSound;
};

// Starts a loop and a single sound, pauses the loop, and expects both to be ended by the menu and
// not just silenced. The music is only lowered, and comes back when play resumes.
TEST_F(PauseSceneTest, OpeningStopsEveryEffectAndHalvesTheMusicResumingRestoresIt)
{
    ASSERT_TRUE(loopSound.Load(kLoopSoundPath));
    ASSERT_TRUE(shortSound.Load(kShortSoundPath));
    const int looping = loopSound.Play(SoundRecord::kLoopForever);
    const int once = shortSound.Play(0);
    // Play gives the mixer channel, and a negative number means that nothing was started. Without
    // these checks a failed start would look like a sound stopped by the menu.
    ASSERT_GE(looping, 0);
    ASSERT_GE(once, 0);
    Mix_Pause(looping); // a play scene pauses its ambience when it is left
    ASSERT_EQ(Mix_VolumeMusic(-1), kMusicVolumeNormal);

    OpenMenu();
    // Mix_Playing still reports a paused channel as playing, so a false result here means that the
    // loop was really halted.
    EXPECT_FALSE(Mix_Playing(looping)) << "a paused loop is halted too";
    EXPECT_FALSE(Mix_Playing(once));
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumePaused);
    EXPECT_TRUE(ShowsExactly(MainPage()));

    Click(menu->resumeButton);
    EXPECT_EQ(app->currentScene, &play);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeNormal);
}

// Toggles mute from both starting states. Muting must hold after the menu closes. Unmuting inside
// the menu gives the normal volume at once, not the lowered one the menu uses when opened with
// sound on.
TEST_F(PauseSceneTest, MuteInTheMenuHoldsThroughResumeUnmuteIsFullAtOnce)
{
    struct Step
    {
        const char* what;
        bool startMuted;
        int volumeInMenuAfterClick;
        int volumeAfterResume;
        const char* captionAfterClick;
    };
    const Step steps[] = {
        {"mute", false, kMusicVolumeMuted, kMusicVolumeMuted, "Unmute Sound"},
        {"unmute", true, kMusicVolumeNormal, kMusicVolumeNormal, "Mute Sound"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        // Sets the starting state afresh for each row, since the row before left the opposite one
        // behind.
        SetSoundMuted(step.startMuted);
        OpenMenu();
        EXPECT_EQ(Mix_VolumeMusic(-1), step.startMuted ? kMusicVolumeMuted : kMusicVolumePaused);
        Click(menu->optionsButton);
        Click(menu->muteButton);
        EXPECT_EQ(app->muted, !step.startMuted);
        EXPECT_EQ(Mix_VolumeMusic(-1), step.volumeInMenuAfterClick);
        EXPECT_EQ(menu->muteButton.label.text, step.captionAfterClick);
        // Escape on the Options page leaves the whole menu in one press; it does not stop at the
        // main page.
        TapKey(kNEKeyEscape);
        ASSERT_EQ(app->currentScene, &play);
        EXPECT_EQ(Mix_VolumeMusic(-1), step.volumeAfterResume);
    }
}

// The chosen step scales whichever base volume applies, the lowered one in the menu or the normal
// one in play. With the normal volume at 64, step 8 gives 64 * 8 / 10 = 51 after resuming, rounded
// down by whole-number division.
TEST_F(PauseSceneTest, TheMusicVolumeSetInTheMenuPlaysAtHalfThereAndInFullAfterResuming)
{
    OpenMenu();
    Click(menu->optionsButton);
    Click(menu->volumes.music.lowerButton);
    Click(menu->volumes.music.lowerButton);
    EXPECT_EQ(menu->volumes.music.line.text, "Music Volume 8");
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumePaused * 8 / kVolumeSteps);
    TapKey(kNEKeyEscape);
    ASSERT_EQ(app->currentScene, &play);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeNormal * 8 / kVolumeSteps);
    OpenMenu();
    // The second opening starts again from the base volumes, so the lowering does not add up from
    // one pause to the next.
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumePaused * 8 / kVolumeSteps);
}

// Mute and window mode are changed while the menu is closed, so its captions can be right only if
// they are renewed on entry. The same is then shown the other way round: the main menu picks up
// what was changed here.
TEST_F(PauseSceneTest, CaptionsFollowSettingsChangedElsewhere)
{
    SetSoundMuted(true);
    app->fullscreen = false;
    // The engine's window is switched apart from the app's flag above, so that both agree before
    // the menu reads them.
    NEToogleFullScreen(false);
    OpenMenu();
    Click(menu->optionsButton);
    EXPECT_EQ(menu->muteButton.label.text, "Unmute Sound");
    EXPECT_EQ(menu->fullscreenButton.label.text, "Fullscreen");
    Click(menu->fullscreenButton);
    EXPECT_TRUE(app->fullscreen);
    EXPECT_TRUE(gNEFullScreen);
    EXPECT_EQ(menu->fullscreenButton.label.text, "Windowed");
    // The main menu shows the setting changed in the pause menu.
    Click(menu->optionsBackButton);
    // The quit page is the way to the main menu, and the last frame of the click on its button
    // already has the main menu current.
    Click(menu->quitButton);
    Click(menu->quitToMenuButton);
    ASSERT_EQ(app->currentScene, app->mainMenu.get());
    EXPECT_EQ(app->mainMenu->fullscreenButton.label.text, "Windowed");
    EXPECT_EQ(app->mainMenu->muteButton.label.text, "Unmute Sound");
}

// Leaves the menu from a page other than the main one and opens it again. The old page must not
// linger, even for a frame: OpenMenu ends with the menu's first frame, and the buttons are
// compared right after it.
TEST_F(PauseSceneTest, EscapeOnAnyPageResumesAndTheNextOpeningShowsTheMainPage)
{
    struct Page
    {
        const char* name;
        const Button* opener;
        std::vector<const Button*> buttons;
    };
    const Page pages[] = {
        {"options",
         &menu->optionsButton,
         {&menu->controlsButton, &menu->muteButton, &menu->fullscreenButton,
          &menu->optionsBackButton, &menu->volumes.music.lowerButton,
          &menu->volumes.music.raiseButton, &menu->volumes.effects.lowerButton,
          &menu->volumes.effects.raiseButton}},
        {"how to play", &menu->howToPlayButton, {&menu->howToPlayBackButton}},
        {"quit",
         &menu->quitButton,
         {&menu->cancelQuitButton, &menu->quitToMenuButton, &menu->quitToDesktopButton}},
    };
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.name);
        OpenMenu();
        Click(*page.opener);
        ASSERT_TRUE(ShowsExactly(page.buttons));
        TapKey(kNEKeyEscape);
        EXPECT_EQ(app->currentScene, &play);
        OpenMenu();
        EXPECT_TRUE(ShowsExactly(MainPage())) << "in the menu's first frame";
        EXPECT_EQ(menu->PagePicture(), &menu->logo);
        // Back to the play scene, because the next row's OpenMenu expects to start there.
        TapKey(kNEKeyEscape);
    }
}

// Here the menu stays open for the whole loop, and the pages are left by their own buttons. Each
// return has to reach the main page, or the next row's opener is not there to be clicked.
TEST_F(PauseSceneTest, EachPageShowsItsPictureAndBackReturnsToTheMainPage)
{
    struct Page
    {
        const char* name;
        const Button* opener;
        const Button* back;
        const Sprite* picture;
        bool confirmation;
    };
    const Page pages[] = {
        {"options", &menu->optionsButton, &menu->optionsBackButton, &menu->logo, false},
        {"how to play", &menu->howToPlayButton, &menu->howToPlayBackButton, &menu->howToPlayImage,
         false},
        {"quit", &menu->quitButton, &menu->cancelQuitButton, &menu->logo, true},
    };
    OpenMenu();
    EXPECT_EQ(menu->PagePicture(), &menu->logo);
    EXPECT_FALSE(menu->IsQuitPageOpen());
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.name);
        Click(*page.opener);
        EXPECT_EQ(menu->PagePicture(), page.picture);
        EXPECT_EQ(menu->IsQuitPageOpen(), page.confirmation);
        Click(*page.back);
        EXPECT_TRUE(ShowsExactly(MainPage()));
        EXPECT_EQ(menu->PagePicture(), &menu->logo);
    }
    EXPECT_EQ(menu->confirmText.text, "Are you sure?");
    EXPECT_EQ(app->currentScene, menu) << "no page change leaves the menu";
}

// The callback of Resume is dropped once it is used or Escape has resumed, so a further click
// cannot request the play scene again. The next opening must set it anew, which the ASSERT at the
// start of each pass confirms.
TEST_F(PauseSceneTest, AfterAResumeTheResumeButtonIsDisarmedUntilTheNextOpening)
{
    struct Way
    {
        const char* name;
        bool byEscape;
    };
    for (const Way& way : {Way{"button", false}, Way{"Escape", true}})
    {
        SCOPED_TRACE(way.name);
        OpenMenu();
        ASSERT_TRUE(menu->resumeButton.onClick);
        if (way.byEscape)
        {
            TapKey(kNEKeyEscape);
        }
        else
        {
            Click(menu->resumeButton);
        }
        EXPECT_EQ(app->currentScene, &play);
        EXPECT_FALSE(menu->resumeButton.onClick);
    }
    // A menu opened with nothing to return to only disarms Resume.
    menu->returnScene = nullptr;
    // The menu is requested directly, since the play scene's Escape would fill in returnScene
    // again. A click on Resume then has nowhere to go: the menu stays current, but the callback is
    // still used up.
    app->requestedScene = menu;
    Frames(2);
    Click(menu->resumeButton);
    EXPECT_EQ(app->currentScene, menu);
    EXPECT_FALSE(menu->resumeButton.onClick);
}

// Leaves by keyboard alone. Up from the first button wraps round to the last, and on the quit page
// two more Ups lead from Back past one other button to the one for the main menu.
TEST_F(PauseSceneTest, TheArrowsAndReturnLeaveForTheMainMenuThroughTheQuitPage)
{
    OpenMenu();
    EXPECT_EQ(menu->focus.Focused(), &menu->resumeButton);
    TapKey(kNEKeyUp);
    EXPECT_EQ(menu->focus.Focused(), &menu->quitButton) << "round from Resume to the foot";
    TapKey(kNEKeyEnter);
    EXPECT_TRUE(menu->IsQuitPageOpen());
    EXPECT_EQ(menu->focus.Focused(), &menu->cancelQuitButton) << "the quit page opens on Back";
    TapKey(kNEKeyUp);
    TapKey(kNEKeyUp);
    EXPECT_EQ(menu->focus.Focused(), &menu->quitToMenuButton);
    TapKey(kNEKeyEnter);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
}

// Separates the back action from the pause key. Escape resumes from whatever page is open, while
// the back action alone goes up one page at a time, from Options to the main page and from there
// to the play scene.
TEST_F(PauseSceneTest, TheBackActionAloneGoesBackAPageAndResumesFromTheMainPage)
{
    // Back on a key of its own, as a controller's B is: the pause key is not pressed with it.
    gKeyBindings.Bind(Action::MenuBack, kNEKeyBackspace);
    OpenMenu();
    // One Down from Resume reaches Options, and Return opens it.
    TapKey(kNEKeyDown);
    TapKey(kNEKeyEnter);
    ASSERT_TRUE(ShowsExactly({&menu->controlsButton, &menu->muteButton, &menu->fullscreenButton,
                              &menu->optionsBackButton, &menu->volumes.music.lowerButton,
                              &menu->volumes.music.raiseButton, &menu->volumes.effects.lowerButton,
                              &menu->volumes.effects.raiseButton}));
    TapKey(kNEKeyBackspace);
    EXPECT_TRUE(ShowsExactly(MainPage()));
    EXPECT_EQ(app->currentScene, menu);
    TapKey(kNEKeyBackspace);
    EXPECT_EQ(app->currentScene, &play);
}

// The key is held by hand because OpenMenu would release it. It goes down once and stays down for
// four frames, the first of which requests the menu. The menu must wait for a fresh press, or it
// would close as soon as it appeared; letting go must not close it either.
TEST_F(PauseSceneTest, HoldingTheEscapeThatOpenedTheMenuDoesNotResume)
{
    NETestSetKey(kNEKeyEscape, true);
    Frames(4);
    EXPECT_EQ(app->currentScene, menu);
    NETestSetKey(kNEKeyEscape, false);
    Frames(1);
    EXPECT_EQ(app->currentScene, menu);
}

TEST_F(PauseSceneTest, ExactlyOnePagesButtonsAfterAnySequenceOfPageChangesInOneFrame)
{
    // Plain functions rather than pointers to members: GCC's undefined-behaviour checks
    // misreport this call through a pointer to a member function as a misaligned access.
    using Show = void (*)(PauseScene&);
    // Lambdas that capture nothing convert to plain function pointers, so all four fit the one
    // Show type.
    const Show showMain = [](PauseScene& scene) { scene.ShowMainPage(nullptr); };
    const Show showOptions = [](PauseScene& scene) { scene.ShowOptionsPage(nullptr); };
    const Show showHowToPlay = [](PauseScene& scene) { scene.ShowHowToPlayPage(nullptr); };
    const Show showQuit = [](PauseScene& scene) { scene.ShowQuitPage(nullptr); };
    struct Sequence
    {
        const char* name;
        std::vector<Show> shows;
        std::vector<const Button*> expected;
    };
    const std::vector<const Button*> optionsPage = {&menu->controlsButton,
                                                    &menu->muteButton,
                                                    &menu->fullscreenButton,
                                                    &menu->optionsBackButton,
                                                    &menu->volumes.music.lowerButton,
                                                    &menu->volumes.music.raiseButton,
                                                    &menu->volumes.effects.lowerButton,
                                                    &menu->volumes.effects.raiseButton};
    // The expected pages are written out once here, as more than one sequence may end on them and
    // their order is not compared.
    const std::vector<const Button*> quitPage = {&menu->cancelQuitButton, &menu->quitToMenuButton,
                                                 &menu->quitToDesktopButton};
    const Sequence sequences[] = {
        {"options, main, quit", {showOptions, showMain, showQuit}, quitPage},
        {"main twice", {showMain, showMain}, MainPage()},
        {"quit, how to play, options", {showQuit, showHowToPlay, showOptions}, optionsPage},
        {"options twice, then how to play",
         {showOptions, showOptions, showHowToPlay},
         {&menu->howToPlayBackButton}},
    };
    // The menu is opened once, so a sequence starts from the page the one before it ended on. The
    // second, for example, has to clear the quit page's buttons as well as show the main page
    // once.
    OpenMenu();
    for (const Sequence& sequence : sequences)
    {
        SCOPED_TRACE(sequence.name);
        for (Show show : sequence.shows)
        {
            // No frame runs between these calls, so all the requests of a sequence are pending
            // together when the next frame applies them.
            show(*menu);
        }
        Frames(1);
        EXPECT_TRUE(ShowsExactly(sequence.expected));
    }
}

// Takes both ways out of the quit page in one test. Going to the main menu must not end the game
// and must give the music its normal volume back; only the desktop button requests the exit.
TEST_F(PauseSceneTest, QuitPageLeavesForTheMainMenuOrTheDesktop)
{
    OpenMenu();
    Click(menu->quitButton);
    Click(menu->quitToMenuButton);
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
    EXPECT_FALSE(app->exitRequested);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolumeNormal) << "the menu's half volume is left behind";

    // The test is now in the main menu, so the play scene is made current directly before the
    // pause menu can be opened over it again.
    app->requestedScene = &play;
    Frames(1);
    OpenMenu();
    Click(menu->quitButton);
    Click(menu->quitToDesktopButton);
    EXPECT_TRUE(app->exitRequested);
}
} // namespace
