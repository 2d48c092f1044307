#include "tests/e2e/ScreenFlowTest.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/wait.h>
#include <vector>

// The main menu on screens of three sizes (X servers of the test's own at 1280 x 720,
// 1920 x 1080 and 2560 x 1440): the game fills each screen, and its captions grow with the
// screen scale (1, 1.5, 2) as its buttons do, drawn at the size they are shown.

namespace
{
using namespace std::chrono_literals;

constexpr int kButtonLeft = 512;
constexpr int kButtonWidth = 256;
constexpr int kButtonHeight = 64;
// Tops of the main page's buttons.
constexpr int kButtonTops[] = {312, 392, 472, 552, 632};
// White glyph pixels; the red button faces have green and blue far below this.
constexpr int kInkThreshold = 170;
// How far a caption's size may stray from the scale times its size at scale 1, in screen
// pixels: glyph outlines are hinted to whole pixels at every size.
constexpr double kSizeSlack = 3.0;
// Display numbers tried for the private X servers.
constexpr int kFirstDisplay = 140;
constexpr int kLastDisplay = 199;

struct Screen
{
    int width;
    int height;
    double scale;
};

// The ink box of the white caption inside a rectangle of a screenshot.
struct InkBox
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    bool Empty() const { return right < left; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

InkBox FindInk(const Screenshot& shot, const ScreenRect& rect)
{
    InkBox box;
    for (int y = rect.top; y < rect.top + rect.height; ++y)
    {
        for (int x = rect.left; x < rect.left + rect.width; ++x)
        {
            const std::uint8_t* p = shot.At(x, y);
            if (p[0] > kInkThreshold && p[1] > kInkThreshold && p[2] > kInkThreshold)
            {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// The first display number with neither a socket nor a lock file.
int FreeDisplay()
{
    for (int display = kFirstDisplay; display <= kLastDisplay; ++display)
    {
        const std::string number = std::to_string(display);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) &&
            !std::filesystem::exists("/tmp/.X" + number + "-lock"))
        {
            return display;
        }
    }
    return -1;
}

class ScreenScaleTest : public ScreenFlowTest
{
protected:
    // The caption boxes of the main page's buttons on a fresh X screen of the given size, in
    // the order of the buttons; empty when the screen or the game did not come up.
    std::vector<InkBox> MainPageCaptions(const Screen& screen)
    {
        const int display = FreeDisplay();
        EXPECT_GE(display, 0) << "no free display number";
        const std::string name = ":" + std::to_string(display);
        const std::string size =
            std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
        RunningProgram server("Xvfb", folder.Path(), folder.File("xvfb.txt"),
                              {name, "-screen", "0", size, "-nolisten", "tcp"});
        if (!server.Started() || !WaitForSocket(display))
        {
            ADD_FAILURE() << "no X server at " << name;
            return {};
        }
        XDesktop screenDesktop(name);
        // The pointer starts in the middle of a new screen, over a caption: into the corner.
        screenDesktop.MovePointer(0, 0);
        const std::string previousDisplay = std::getenv("DISPLAY");
        setenv("DISPLAY", name.c_str(), 1);
        RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
        setenv("DISPLAY", previousDisplay.c_str(), 1);
        const Screenshot menu = WaitForMainMenu(screenDesktop, screen);
        Keep(menu, "main-menu-" + size);
        std::vector<InkBox> captions;
        for (int top : kButtonTops)
        {
            captions.push_back(FindInk(menu, Face(screen, top)));
        }
        const unsigned long window = screenDesktop.FindFullscreenWindow(kWindowTitle);
        EXPECT_NE(window, 0u) << "the game does not cover the " << size << " screen";
        screenDesktop.SendCloseRequest(window);
        const int status = game.WaitForExit(kScreenPatience);
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return captions;
    }

    // Waits until the server of the display listens.
    static bool WaitForSocket(int display)
    {
        const auto deadline = Clock::now() + kStartPatience;
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
        while (!std::filesystem::exists(socket) && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
        }
        return std::filesystem::exists(socket);
    }

    // A main-page button's face on a screen of the size.
    static ScreenRect Face(const Screen& screen, int top)
    {
        const double sx = static_cast<double>(screen.width) / kViewWidth;
        const double sy = static_cast<double>(screen.height) / kViewHeight;
        return {static_cast<int>((kButtonLeft + kFaceInset) * sx),
                static_cast<int>((top + kFaceInset) * sy),
                static_cast<int>((kButtonWidth - 2 * kFaceInset) * sx),
                static_cast<int>((kButtonHeight - 2 * kFaceInset) * sy)};
    }

    // Screenshots of the screen until the main page's Play button shows, past the splash.
    Screenshot WaitForMainMenu(const XDesktop& screenDesktop, const Screen& screen)
    {
        const auto deadline = Clock::now() + kStartPatience;
        const ScreenRect play = Face(screen, kButtonTops[0]);
        Screenshot shot = screenDesktop.Capture();
        while (!FaceIs(shot, play, IsRed) && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            shot = screenDesktop.Capture();
        }
        EXPECT_TRUE(FaceIs(shot, play, IsRed)) << "no main menu";
        // A few more frames, so that nothing is caught mid-change.
        std::this_thread::sleep_for(300ms);
        return screenDesktop.Capture();
    }
};

TEST_F(ScreenScaleTest, CaptionsGrowWithTheScreenScale)
{
    const Screen screens[] = {{1280, 720, 1.0}, {1920, 1080, 1.5}, {2560, 1440, 2.0}};
    std::vector<InkBox> unit;
    for (const Screen& screen : screens)
    {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        const std::vector<InkBox> captions = MainPageCaptions(screen);
        ASSERT_EQ(captions.size(), std::size(kButtonTops));
        if (unit.empty())
        {
            unit = captions;
        }
        for (size_t i = 0; i < captions.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "button " << i);
            ASSERT_FALSE(captions[i].Empty());
            EXPECT_NEAR(captions[i].Width(), unit[i].Width() * screen.scale, kSizeSlack);
            EXPECT_NEAR(captions[i].Height(), unit[i].Height() * screen.scale, kSizeSlack);
        }
    }
}
} // namespace
