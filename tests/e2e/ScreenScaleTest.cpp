#include "tests/e2e/ScreenFlowTest.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <vector>

// The main menu on screens of three sizes (X servers of the test's own at 1280 x 720,
// 1920 x 1080 and 2560 x 1440): the game fills each screen, and its captions grow with the
// screen scale (1, 1.5, 2) as its buttons do, drawn at the size they are shown.

namespace
{
using namespace std::chrono_literals;

// Tops of the main page's buttons.
constexpr int kButtonTops[] = {kPlayTop, kOptionsTop, kHowToPlayTop, kCreditsTop, kQuitTop};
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

// True when no X server holds the display number: it has no lock file, or the lock of a server
// that is gone (a new server takes over its lock and socket).
bool DisplayFree(int display)
{
    std::ifstream lock("/tmp/.X" + std::to_string(display) + "-lock");
    pid_t holder = 0;
    return !lock || !(lock >> holder) || (kill(holder, 0) != 0 && errno == ESRCH);
}

class ScreenScaleTest : public ScreenFlowTest
{
protected:
    // The caption boxes of the main page's buttons on a fresh X screen of the given size, in
    // the order of the buttons; empty when the screen or the game did not come up.
    std::vector<InkBox> MainPageCaptions(const Screen& screen)
    {
        const std::string depth =
            std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
        for (int display = kFirstDisplay; display <= kLastDisplay; ++display)
        {
            if (!DisplayFree(display))
            {
                continue;
            }
            const std::string name = ":" + std::to_string(display);
            RunningProgram server("Xvfb", folder.Path(), folder.File("xvfb.txt"),
                                  {name, "-screen", "0", depth, "-nolisten", "tcp"});
            // Another test may have taken the number meanwhile: then this server gives up.
            std::unique_ptr<XDesktop> connection = Connect(name, server, screen);
            if (connection == nullptr)
            {
                continue;
            }
            const std::vector<InkBox> captions = CaptionsOnScreen(*connection, name, screen);
            connection.reset();
            server.Stop(kScreenPatience);
            return captions;
        }
        ADD_FAILURE() << "no X server of " << depth << " could be started";
        return {};
    }

    // The caption boxes of the main page's buttons with the game running on a screen.
    std::vector<InkBox> CaptionsOnScreen(const XDesktop& screenDesktop, const std::string& name,
                                         const Screen& screen)
    {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // The pointer starts in the middle of a new screen, over a caption: into the corner.
        screenDesktop.MovePointer(0, 0);
        const std::string previousDisplay = std::getenv("DISPLAY");
        setenv("DISPLAY", name.c_str(), 1);
        RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
        setenv("DISPLAY", previousDisplay.c_str(), 1);
        const Screenshot menu = WaitForMainMenu(screenDesktop, screen);
        Keep(menu, "main-menu-" + size);
        const std::vector<InkBox> captions = Captions(menu, screen);
        const unsigned long window = screenDesktop.FindFullscreenWindow(kWindowTitle, game.Id());
        EXPECT_NE(window, 0u) << "the game does not cover the " << size << " screen";
        screenDesktop.SendCloseRequest(window);
        const int status = game.WaitForExit(kScreenPatience);
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return captions;
    }

    // A connection to the display once the test's own server there takes one; null when the
    // server ends first (the number was taken) or the screen is not the size asked for.
    static std::unique_ptr<XDesktop> Connect(const std::string& name, const RunningProgram& server,
                                             const Screen& screen)
    {
        const auto deadline = Clock::now() + kStartPatience;
        auto connection = std::make_unique<XDesktop>(name);
        while (!connection->IsOpen() && server.Running() && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            connection = std::make_unique<XDesktop>(name);
        }
        if (!connection->IsOpen() || !server.Running())
        {
            return nullptr;
        }
        int width = 0;
        int height = 0;
        connection->GetScreenSize(&width, &height);
        return width == screen.width && height == screen.height ? std::move(connection) : nullptr;
    }

    // A main-page button's face on a screen of the size.
    static ScreenRect Face(const Screen& screen, int top)
    {
        const double sx = static_cast<double>(screen.width) / kViewWidth;
        const double sy = static_cast<double>(screen.height) / kViewHeight;
        return {static_cast<int>((kMenuLeft + kFaceInset) * sx),
                static_cast<int>((top + kFaceInset) * sy),
                static_cast<int>((kMenuWidth - 2 * kFaceInset) * sx),
                static_cast<int>((kMenuHeight - 2 * kFaceInset) * sy)};
    }

    // The caption boxes of the main page's buttons in a screenshot, in the order of the buttons.
    static std::vector<InkBox> Captions(const Screenshot& shot, const Screen& screen)
    {
        std::vector<InkBox> captions;
        for (int top : kButtonTops)
        {
            captions.push_back(FindInk(shot, Face(screen, top)));
        }
        return captions;
    }

    static bool SameBoxes(const std::vector<InkBox>& a, const std::vector<InkBox>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const InkBox& p, const InkBox& q) {
                              return p.left == q.left && p.top == q.top && p.right == q.right &&
                                     p.bottom == q.bottom;
                          });
    }

    // Screenshots of the screen until the main page's Play button shows, past the splash, and
    // then until two in a row show every caption in the same place, so that nothing is caught
    // mid-change.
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
        std::vector<InkBox> previous = Captions(shot, screen);
        while (Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            shot = screenDesktop.Capture();
            std::vector<InkBox> now = Captions(shot, screen);
            if (SameBoxes(previous, now))
            {
                break;
            }
            previous = std::move(now);
        }
        return shot;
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
