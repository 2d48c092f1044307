#include "core/GameConstants.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <thread>

// A player's first visit: the game starts fullscreen, the splash runs out, the main menu
// opens; Options, Mute Sound (its caption changes on screen), Back, How To Play and Back,
// Credits and Back, Quit, "Are you sure?", Quit; the program ends with exit code 0 and no
// error in its log.

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kStartPatience = 60s;
constexpr auto kScreenPatience = 30s;
constexpr auto kPollInterval = 100ms;
// The game reads the mouse once per frame: a press must outlast a frame by far.
constexpr auto kHoldTime = 150ms;
constexpr const char* kWindowTitle = "Brinmoor Voyages";

// The game's reference window; buttons are placed in its pixels.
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

// Counts the pixels of a rectangle that satisfy a test.
int CountPixels(const Screenshot& shot, const ScreenRect& rect,
                const std::function<bool(const std::uint8_t*)>& test)
{
    int count = 0;
    for (int y = rect.top; y < rect.top + rect.height; ++y)
    {
        for (int x = rect.left; x < rect.left + rect.width; ++x)
        {
            count += test(shot.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool IsRed(const std::uint8_t* p)
{
    return p[0] > 150 && p[1] < 90 && p[2] < 90;
}

bool IsBlue(const std::uint8_t* p)
{
    return p[2] > 150 && p[0] < 90 && p[1] < 90;
}

// Pixels that differ clearly between two pictures inside a rectangle.
int CountChangedPixels(const Screenshot& a, const Screenshot& b, const ScreenRect& rect)
{
    int count = 0;
    for (int y = rect.top; y < rect.top + rect.height; ++y)
    {
        for (int x = rect.left; x < rect.left + rect.width; ++x)
        {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            const int difference =
                std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            count += difference > 96 ? 1 : 0;
        }
    }
    return count;
}

class MainMenuFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.IsOpen() && desktop.HasXTest())
            << "needs an X screen with the XTEST extension";
        ASSERT_FALSE(folder.Path().empty());
        ASSERT_TRUE(std::filesystem::exists(BRINMOOR_ASSETS)) << "build the assets first";
        std::filesystem::create_directory_symlink(BRINMOOR_ASSETS, folder.File("assets"));
        std::filesystem::create_directories(E2E_ARTIFACT_DIR);
        desktop.GetScreenSize(&screenWidth, &screenHeight);
        desktop.MovePointer(0, 0);
    }

    void TearDown() override
    {
        // The log and the program's output go beside the screenshots.
        for (const char* name : {"log.txt", "output.txt"})
        {
            std::error_code ignored;
            std::filesystem::copy_file(folder.File(name),
                                       std::string(E2E_ARTIFACT_DIR) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
    }

    // A rectangle of reference-window pixels on the screen, shrunk by an inset on every side.
    ScreenRect OnScreen(int left, int top, int width, int height, int inset) const
    {
        const double sx = static_cast<double>(screenWidth) / kViewWidth;
        const double sy = static_cast<double>(screenHeight) / kViewHeight;
        return {static_cast<int>((left + inset) * sx), static_cast<int>((top + inset) * sy),
                static_cast<int>((width - 2 * inset) * sx),
                static_cast<int>((height - 2 * inset) * sy)};
    }

    // A menu button's face (without its rounded rim) on the screen.
    ScreenRect ButtonFace(int top) const
    {
        return OnScreen(kButtonLeft, top, kButtonWidth, kButtonHeight, 10);
    }

    // True when most of a button's face is in the colour.
    static bool FaceIs(const Screenshot& shot, const ScreenRect& face,
                       bool (*colour)(const std::uint8_t*))
    {
        return CountPixels(shot, face, colour) > face.width * face.height / 2;
    }

    // Takes screenshots until one passes the test or the patience runs out; the last one.
    Screenshot WaitForScreen(const std::function<bool(const Screenshot&)>& test)
    {
        const auto deadline = Clock::now() + kScreenPatience;
        Screenshot shot = desktop.Capture();
        while (!test(shot) && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            shot = desktop.Capture();
        }
        return shot;
    }

    // Waits until the main page's Play button shows; false when it does not.
    bool WaitForMainPage()
    {
        const Screenshot shot = WaitForScreen([&](const Screenshot& s)
                                              { return FaceIs(s, ButtonFace(kPlayTop), IsRed); });
        return FaceIs(shot, ButtonFace(kPlayTop), IsRed);
    }

    // Keeps a screenshot as a test artefact.
    static void Keep(const Screenshot& shot, const std::string& name)
    {
        EXPECT_TRUE(shot.SavePng(std::string(E2E_ARTIFACT_DIR) + "/" + name + ".png"));
    }

    // Puts the pointer on the middle of a menu button and lets the game see it there.
    void PointAt(int top)
    {
        const ScreenRect face = ButtonFace(top);
        desktop.MovePointer(face.left + face.width / 2, face.top + face.height / 2);
        std::this_thread::sleep_for(kHoldTime);
    }

    // A click as a player makes it: press, hold, release.
    void Click()
    {
        desktop.SetButton(1, true);
        std::this_thread::sleep_for(kHoldTime);
        desktop.SetButton(1, false);
        std::this_thread::sleep_for(kHoldTime);
    }

    XDesktop desktop;
    TempFolder folder;
    int screenWidth = 0;
    int screenHeight = 0;
};

TEST_F(MainMenuFlowTest, SplashThenEveryPageMuteAndQuit)
{
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());

    // Fullscreen from the start.
    const auto deadline = Clock::now() + kStartPatience;
    while (!desktop.HasFullscreenWindow(kWindowTitle) && Clock::now() < deadline)
    {
        std::this_thread::sleep_for(kPollInterval);
    }
    ASSERT_TRUE(desktop.HasFullscreenWindow(kWindowTitle));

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
