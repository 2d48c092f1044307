#include "tests/e2e/ScreenFlowTest.h"

#include <memory>
#include <sstream>
#include <sys/wait.h>

// A player's first visit: the game starts fullscreen, the splash runs out, the main menu
// opens; the buttons light up under the pointer as it glides over them; Options, Mute Sound
// (its caption changes on screen), Back, How To Play and Back, Credits and Back, Quit, "Are
// you sure?", Quit; the program ends with exit code 0, no error in its log and only whole
// lines on its terminal. The same visit without a sound device: one line says so, the game
// plays on silently.

namespace
{
using namespace std::chrono_literals;

// A stretch of the splash's logo, which stands centred on the view's middle, and the share of
// its pixels lit once it shows.
constexpr int kLogoWidth = 640;
constexpr int kLogoHeight = 200;
constexpr int kLogoLeft = static_cast<int>(kViewCentreX) - kLogoWidth / 2;
constexpr int kLogoTop = static_cast<int>(kViewCentreY) - kLogoHeight / 2;
constexpr int kLogoLitShare = 50;
constexpr int kLitBrightness = 150;
// Lit looks: how much redder a button's end gets under the pointer, and how near its rest a
// button's end stays when the pointer is elsewhere.
constexpr double kLitGain = 8.0;
constexpr double kRestSlack = 3.0;
// How long the test watches the Mute button before the click, to tell the caption's change
// from any change the face makes by itself.
constexpr auto kIdleLook = 300ms;

// The mean red level of a rectangle.
double MeanRed(const Screenshot& shot, const ScreenRect& rect)
{
    double sum = 0.0;
    for (int y = rect.top; y < rect.top + rect.height; ++y)
    {
        for (int x = rect.left; x < rect.left + rect.width; ++x)
        {
            sum += shot.At(x, y)[0];
        }
    }
    return sum / (static_cast<double>(rect.width) * rect.height);
}

// How many lines of text hold the word.
int LinesWith(const std::string& text, const std::string& word)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
    {
        count += line.find(word) != std::string::npos ? 1 : 0;
    }
    return count;
}

class MainMenuFlowTest : public ScreenFlowTest
{
protected:
    // A menu button's face (without its rounded rim) on the screen.
    ScreenRect ButtonFace(int top) const
    {
        return OnScreen(kMenuLeft, top, kMenuWidth, kMenuHeight, kFaceInset);
    }

    // Waits until the main page's Play button shows; false when it does not.
    bool WaitForMainPage()
    {
        const Screenshot shot = WaitForScreen([&](const Screenshot& s)
                                              { return FaceIs(s, ButtonFace(kPlayTop), IsRed); });
        return FaceIs(shot, ButtonFace(kPlayTop), IsRed);
    }

    // The right end of a menu button's face, clear of every caption and of the pointer
    // standing on the button's left end.
    ScreenRect ButtonEnd(int top) const
    {
        return OnScreen(kMenuLeft + kMenuWidth - 70, top + 10, 60, kMenuHeight - 20, 0);
    }

    // Glides the pointer onto the middle of a menu button.
    void PointAt(int top) { ScreenFlowTest::PointAt(ButtonFace(top)); }

    // Clicks the menu button the pointer is on.
    void ClickButton(int top) { Click(ButtonFace(top)); }

    // True when some of the splash's logo is lit on the black screen.
    bool ShowsLogo(const Screenshot& shot) const
    {
        const ScreenRect logo = OnScreen(kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight, 0);
        return CountPixels(shot, logo,
                           [](const std::uint8_t* p) { return Brightness(p) > kLitBrightness; }) >
               logo.width * logo.height / kLogoLitShare;
    }

    // Glides the pointer onto the left end of a menu button.
    void HoverOver(int top)
    {
        const ScreenRect face = ButtonFace(top);
        GlideTo(face.left + face.width / 8, face.top + face.height / 2);
    }

    // Starts the game in the test's folder and waits for its main menu; false when it does not
    // come up.
    bool StartGameToMainMenu(std::unique_ptr<RunningProgram>& game)
    {
        game = std::make_unique<RunningProgram>(BRINMOOR_PROGRAM, folder.Path(),
                                                folder.File("output.txt"));
        return game->Started() && WaitForFullscreenWindow(*game) && WaitForMainPage();
    }

    // Opens the quit page from the main page and confirms; the game's exit status, -1 when it
    // went on running.
    int QuitFromMainPage(RunningProgram& game)
    {
        PointAt(kQuitTop);
        ClickButton(kQuitTop);
        if (!FaceIs(WaitForScreen([&](const Screenshot& s)
                                  { return FaceIs(s, ButtonFace(kCancelQuitTop), IsBlue); }),
                    ButtonFace(kCancelQuitTop), IsBlue))
        {
            ADD_FAILURE() << "no quit page";
        }
        PointAt(kConfirmQuitTop);
        ClickButton(kConfirmQuitTop);
        return game.WaitForExit(kScreenPatience);
    }
};

TEST_F(MainMenuFlowTest, SplashThenEveryPageMuteAndQuit)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());

    // Fullscreen from the start.
    ASSERT_TRUE(WaitForFullscreenWindow(game));

    // The splash first: its logo, no menu buttons yet.
    const Screenshot splash =
        WaitForScreen([&](const Screenshot& s)
                      { return ShowsLogo(s) || FaceIs(s, ButtonFace(kPlayTop), IsRed); });
    Keep(splash, "1-splash");
    EXPECT_TRUE(ShowsLogo(splash)) << "no splash";
    EXPECT_FALSE(FaceIs(splash, ButtonFace(kPlayTop), IsRed)) << "the menu shows too early";

    // The main menu once the splash has run out.
    const Screenshot menu =
        WaitForScreen([&](const Screenshot& s) { return FaceIs(s, ButtonFace(kPlayTop), IsRed); });
    Keep(menu, "2-main-menu");
    ASSERT_TRUE(FaceIs(menu, ButtonFace(kPlayTop), IsRed)) << "no main menu after the splash";
    EXPECT_TRUE(FaceIs(menu, ButtonFace(kQuitTop), IsRed));

    // The lit look follows the pointer from button to button, before any click.
    const double optionsAtRest = MeanRed(menu, ButtonEnd(kOptionsTop));
    const double creditsAtRest = MeanRed(menu, ButtonEnd(kCreditsTop));
    // Each glide ends once the game has drawn its pointer there, in the frame that lights the
    // button under it.
    HoverOver(kOptionsTop);
    const Screenshot overOptions = desktop.Capture();
    Keep(overOptions, "2-hover-options");
    EXPECT_GT(MeanRed(overOptions, ButtonEnd(kOptionsTop)), optionsAtRest + kLitGain) << "not lit";
    EXPECT_NEAR(MeanRed(overOptions, ButtonEnd(kCreditsTop)), creditsAtRest, kRestSlack);
    HoverOver(kCreditsTop);
    const Screenshot overCredits = desktop.Capture();
    EXPECT_NEAR(MeanRed(overCredits, ButtonEnd(kOptionsTop)), optionsAtRest, kRestSlack)
        << "still lit";
    EXPECT_GT(MeanRed(overCredits, ButtonEnd(kCreditsTop)), creditsAtRest + kLitGain) << "not lit";

    // Options: the page with the blue Back button.
    PointAt(kOptionsTop);
    ClickButton(kOptionsTop);
    const Screenshot options = WaitForScreen(
        [&](const Screenshot& s) { return FaceIs(s, ButtonFace(kOptionsBackTop), IsBlue); });
    ASSERT_TRUE(FaceIs(options, ButtonFace(kOptionsBackTop), IsBlue))
        << "the options page did not open";

    // Mute Sound: the caption on the button changes, the rest of it stays.
    PointAt(kMuteTop);
    const ScreenRect caption = ButtonFace(kMuteTop);
    const Screenshot beforeMute = desktop.Capture();
    std::this_thread::sleep_for(kIdleLook);
    const Screenshot stillBeforeMute = desktop.Capture();
    Keep(beforeMute, "3-options");
    const int idleChange = CountChangedPixels(beforeMute, stillBeforeMute, caption);
    ClickButton(kMuteTop);
    const int needed = caption.width * caption.height / 50;
    const Screenshot muted = WaitForScreen(
        [&](const Screenshot& s) { return CountChangedPixels(beforeMute, s, caption) > needed; });
    Keep(muted, "4-options-muted");
    const int muteChange = CountChangedPixels(beforeMute, muted, caption);
    EXPECT_GT(muteChange, needed) << "the mute caption did not change on screen";
    EXPECT_GT(muteChange, 10 * (idleChange + 1)) << "the button face changes by itself";
    EXPECT_TRUE(FaceIs(muted, ButtonFace(kMuteTop), IsRed)) << "still a red button";

    // Back to the main page; the picture pages cover the main buttons and have a Back of
    // their own.
    PointAt(kOptionsBackTop);
    ClickButton(kOptionsBackTop);
    ASSERT_TRUE(WaitForMainPage()) << "Back did not return to the menu";
    struct PicturePage
    {
        int openerTop;
        const char* name;
    };
    for (const PicturePage& page :
         {PicturePage{kHowToPlayTop, "6-how-to-play"}, PicturePage{kCreditsTop, "7-credits"}})
    {
        SCOPED_TRACE(page.name);
        PointAt(page.openerTop);
        ClickButton(page.openerTop);
        const Screenshot shown = WaitForScreen(
            [&](const Screenshot& s) {
                return FaceIs(s, ButtonFace(kBackTop), IsBlue) &&
                       !FaceIs(s, ButtonFace(kPlayTop), IsRed);
            });
        Keep(shown, page.name);
        EXPECT_TRUE(FaceIs(shown, ButtonFace(kBackTop), IsBlue));
        EXPECT_FALSE(FaceIs(shown, ButtonFace(kPlayTop), IsRed));
        PointAt(kBackTop);
        ClickButton(kBackTop);
        ASSERT_TRUE(WaitForMainPage()) << "Back did not return to the menu";
    }

    // Quit: "Are you sure?" with Quit and Back.
    PointAt(kQuitTop);
    ClickButton(kQuitTop);
    const Screenshot quitPage = WaitForScreen(
        [&](const Screenshot& s) { return FaceIs(s, ButtonFace(kCancelQuitTop), IsBlue); });
    Keep(quitPage, "8-quit-page");
    ASSERT_TRUE(FaceIs(quitPage, ButtonFace(kCancelQuitTop), IsBlue)) << "no quit page";
    EXPECT_TRUE(FaceIs(quitPage, ButtonFace(kConfirmQuitTop), IsRed));
    EXPECT_FALSE(FaceIs(quitPage, ButtonFace(kPlayTop), IsRed)) << "Play is not on that page";
    ASSERT_TRUE(game.Running());

    PointAt(kConfirmQuitTop);
    ClickButton(kConfirmQuitTop);
    const int status = game.WaitForExit(kScreenPatience);
    ASSERT_NE(status, -1) << "the game did not end after Quit";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    const std::string output = ReadTestFile(folder.File("output.txt"));
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.back(), '\n') << "every line of the terminal ends: " << output;
    EXPECT_EQ(LinesWith(output, "sound"), 0) << output;
}

TEST_F(MainMenuFlowTest, WithoutASoundDeviceOneLineSaysSoAndTheGamePlaysOn)
{
    // SDL is pointed at an audio driver that does not exist: no device can be opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<RunningProgram> game;
    const bool started = StartGameToMainMenu(game);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(started) << "no main menu";

    // Clicks that play the click sound, and the music's mute toggle.
    PointAt(kOptionsTop);
    ClickButton(kOptionsTop);
    ASSERT_TRUE(FaceIs(WaitForScreen([&](const Screenshot& s)
                                     { return FaceIs(s, ButtonFace(kOptionsBackTop), IsBlue); }),
                       ButtonFace(kOptionsBackTop), IsBlue))
        << "the options page did not open";
    PointAt(kMuteTop);
    for (int toggle = 0; toggle < 2; ++toggle)
    {
        ClickButton(kMuteTop);
    }
    PointAt(kOptionsBackTop);
    ClickButton(kOptionsBackTop);
    ASSERT_TRUE(WaitForMainPage()) << "Back did not return to the menu";
    const int status = QuitFromMainPage(*game);
    ASSERT_NE(status, -1) << "the game did not end after Quit";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string output = ReadTestFile(folder.File("output.txt"));
    EXPECT_EQ(LinesWith(output, "the game runs without sound"), 1) << output;
    EXPECT_EQ(LinesWith(output, "no-such-driver"), 1) << "says why: " << output;
    EXPECT_EQ(LinesWith(output, "Error loading sound"), 0) << output;
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.back(), '\n') << output;
    const std::string log = ReadTestFile(PlayerLogFile());
    EXPECT_EQ(LinesWith(log, "sound"), 1) << log;
    EXPECT_EQ(LinesWith(log, "the game runs without sound"), 1) << log;
}
} // namespace
