#include "tests/e2e/ScreenFlowTest.h"

#include <sys/wait.h>

// A player's first visit: the game starts fullscreen, the splash runs out, the main menu
// opens; Options, Mute Sound (its caption changes on screen), Back, How To Play and Back,
// Credits and Back, Quit, "Are you sure?", Quit; the program ends with exit code 0 and no
// error in its log.

namespace
{
using namespace std::chrono_literals;

constexpr int kButtonWidth = 256;
constexpr int kButtonHeight = 64;
constexpr int kButtonLeft = 512;
// Tops of the buttons the test clicks.
constexpr int kPlayTop = 312;
constexpr int kOptionsTop = 392;
constexpr int kHowToPlayTop = 472;
constexpr int kCreditsTop = 552;
constexpr int kMuteTop = 392;
constexpr int kBackTop = 632;
constexpr int kQuitTop = 632;
constexpr int kConfirmQuitTop = 472;
constexpr int kCancelQuitTop = 568;

class MainMenuFlowTest : public ScreenFlowTest
{
protected:
    // A menu button's face (without its rounded rim) on the screen.
    ScreenRect ButtonFace(int top) const
    {
        return OnScreen(kButtonLeft, top, kButtonWidth, kButtonHeight, kFaceInset);
    }

    // Waits until the main page's Play button shows; false when it does not.
    bool WaitForMainPage()
    {
        const Screenshot shot = WaitForScreen([&](const Screenshot& s)
                                              { return FaceIs(s, ButtonFace(kPlayTop), IsRed); });
        return FaceIs(shot, ButtonFace(kPlayTop), IsRed);
    }

    // Puts the pointer on the middle of a menu button.
    void PointAt(int top) { ScreenFlowTest::PointAt(ButtonFace(top)); }
};

TEST_F(MainMenuFlowTest, SplashThenEveryPageMuteAndQuit)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());

    // Fullscreen from the start.
    ASSERT_TRUE(WaitForFullscreenWindow());

    // The splash first: no menu buttons yet.
    std::this_thread::sleep_for(1500ms);
    const Screenshot splash = desktop.Capture();
    Keep(splash, "1-splash");
    EXPECT_FALSE(FaceIs(splash, ButtonFace(kPlayTop), IsRed)) << "the menu shows too early";

    // The main menu once the splash has run out.
    const Screenshot menu =
        WaitForScreen([&](const Screenshot& s) { return FaceIs(s, ButtonFace(kPlayTop), IsRed); });
    Keep(menu, "2-main-menu");
    ASSERT_TRUE(FaceIs(menu, ButtonFace(kPlayTop), IsRed)) << "no main menu after the splash";
    EXPECT_TRUE(FaceIs(menu, ButtonFace(kQuitTop), IsRed));

    // Options: the page with the blue Back button.
    PointAt(kOptionsTop);
    Click();
    const Screenshot options =
        WaitForScreen([&](const Screenshot& s) { return FaceIs(s, ButtonFace(kBackTop), IsBlue); });
    ASSERT_TRUE(FaceIs(options, ButtonFace(kBackTop), IsBlue)) << "the options page did not open";

    // Mute Sound: the caption on the button changes, the rest of it stays.
    PointAt(kMuteTop);
    const ScreenRect caption = ButtonFace(kMuteTop);
    const Screenshot beforeMute = desktop.Capture();
    std::this_thread::sleep_for(300ms);
    const Screenshot stillBeforeMute = desktop.Capture();
    Keep(beforeMute, "3-options");
    const int idleChange = CountChangedPixels(beforeMute, stillBeforeMute, caption);
    Click();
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
    PointAt(kBackTop);
    Click();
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
        Click();
        const Screenshot shown = WaitForScreen(
            [&](const Screenshot& s) {
                return FaceIs(s, ButtonFace(kBackTop), IsBlue) &&
                       !FaceIs(s, ButtonFace(kPlayTop), IsRed);
            });
        Keep(shown, page.name);
        EXPECT_TRUE(FaceIs(shown, ButtonFace(kBackTop), IsBlue));
        EXPECT_FALSE(FaceIs(shown, ButtonFace(kPlayTop), IsRed));
        PointAt(kBackTop);
        Click();
        ASSERT_TRUE(WaitForMainPage()) << "Back did not return to the menu";
    }

    // Quit: "Are you sure?" with Quit and Back.
    PointAt(kQuitTop);
    Click();
    const Screenshot quitPage = WaitForScreen(
        [&](const Screenshot& s) { return FaceIs(s, ButtonFace(kCancelQuitTop), IsBlue); });
    Keep(quitPage, "8-quit-page");
    ASSERT_TRUE(FaceIs(quitPage, ButtonFace(kCancelQuitTop), IsBlue)) << "no quit page";
    EXPECT_TRUE(FaceIs(quitPage, ButtonFace(kConfirmQuitTop), IsRed));
    EXPECT_FALSE(FaceIs(quitPage, ButtonFace(kPlayTop), IsRed)) << "Play is not on that page";
    ASSERT_TRUE(game.Running());

    PointAt(kConfirmQuitTop);
    Click();
    const int status = game.WaitForExit(kScreenPatience);
    ASSERT_NE(status, -1) << "the game did not end after Quit";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string log = ReadTestFile(folder.File("log.txt"));
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
} // namespace
