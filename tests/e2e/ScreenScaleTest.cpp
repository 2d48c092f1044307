#include "tests/e2e/ScreenFlowTest.h"
#include "tests/support/PrivateXServer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <vector>

// The main menu on screens of three sizes (X servers of the test's own at 1280 x 720,
// 1920 x 1080 and 2560 x 1440): the game fills each screen, and its captions grow with the
// screen scale (1, 1.5, 2) as its buttons do, drawn at the size they are shown. On screens of
// another shape (1280 x 1024, 2560 x 1080) the view keeps its aspect between black bars, and
// the pointer maps through them: a tap on Play starts the voyage.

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
// Black, as the bars around the view are drawn.
constexpr int kBlackest = 0;

struct Screen
{
    int width;
    int height;
    double scale;
    // Where the view starts: the bar on the left and the bar on top.
    int offsetX = 0;
    int offsetY = 0;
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

class ScreenScaleTest : public ScreenFlowTest
{
protected:
    // The caption boxes of the main page's buttons on a fresh X screen of the given size, in
    // the order of the buttons; empty when the screen or the game did not come up.
    std::vector<InkBox> MainPageCaptions(const Screen& screen)
    {
        PrivateXServer server(screen.width, screen.height, folder.Path());
        if (!server.Ready())
        {
            ADD_FAILURE() << "no X server of " << screen.width << " x " << screen.height
                          << " could be started";
            return {};
        }
        return CaptionsOnScreen(server, screen);
    }

    // The caption boxes of the main page's buttons with the game running on a screen.
    std::vector<InkBox> CaptionsOnScreen(const PrivateXServer& server, const Screen& screen)
    {
        const XDesktop& screenDesktop = server.Desktop();
        const std::unique_ptr<RunningProgram> game = StartGame(server);
        const Screenshot menu = WaitForMainMenu(screenDesktop, screen);
        Keep(menu, "main-menu-" + SizeName(screen));
        const std::vector<InkBox> captions = Captions(menu, screen);
        CloseGame(screenDesktop, *game, screen);
        return captions;
    }

    // Starts the game on the server, the pointer out of its way: a new screen has it in the
    // middle, over a caption.
    std::unique_ptr<RunningProgram> StartGame(const PrivateXServer& server)
    {
        server.Desktop().MovePointer(0, 0);
        return server.Run(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    }

    // Closes the game's window as a window manager would and expects the game to end well.
    void CloseGame(const XDesktop& screenDesktop, RunningProgram& game, const Screen& screen)
    {
        const unsigned long window = screenDesktop.FindFullscreenWindow(kWindowTitle, game.Id());
        EXPECT_NE(window, 0u) << "the game does not cover the " << SizeName(screen) << " screen";
        screenDesktop.SendCloseRequest(window);
        const int status = game.WaitForExit(kScreenPatience);
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    static std::string SizeName(const Screen& screen)
    {
        return std::to_string(screen.width) + "x" + std::to_string(screen.height);
    }

    // A main-page button's face on a screen of the size.
    static ScreenRect Face(const Screen& screen, int top)
    {
        return {screen.offsetX + static_cast<int>((kMenuLeft + kFaceInset) * screen.scale),
                screen.offsetY + static_cast<int>((top + kFaceInset) * screen.scale),
                static_cast<int>((kMenuWidth - 2 * kFaceInset) * screen.scale),
                static_cast<int>((kMenuHeight - 2 * kFaceInset) * screen.scale)};
    }

    // The bars around the view: above and below it, or left and right of it.
    static std::vector<ScreenRect> Bars(const Screen& screen)
    {
        if (screen.offsetY > 0)
        {
            const int bottom = screen.offsetY + static_cast<int>(kViewHeight * screen.scale);
            return {{0, 0, screen.width, screen.offsetY},
                    {0, bottom, screen.width, screen.height - bottom}};
        }
        const int right = screen.offsetX + static_cast<int>(kViewWidth * screen.scale);
        return {{0, 0, screen.offsetX, screen.height},
                {right, 0, screen.width - right, screen.height}};
    }

    // The view's outermost rows and columns: the picture's own edge, just inside the bars.
    static std::vector<ScreenRect> ViewEdges(const Screen& screen)
    {
        const int width = static_cast<int>(kViewWidth * screen.scale);
        const int height = static_cast<int>(kViewHeight * screen.scale);
        return {{screen.offsetX, screen.offsetY, width, 1},
                {screen.offsetX, screen.offsetY + height - 1, width, 1},
                {screen.offsetX, screen.offsetY, 1, height},
                {screen.offsetX + width - 1, screen.offsetY, 1, height}};
    }

    static bool IsBlack(const std::uint8_t* p)
    {
        return p[0] == kBlackest && p[1] == kBlackest && p[2] == kBlackest;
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

TEST_F(ScreenScaleTest, OtherShapesGetBlackBarsAndATapOnPlayStartsTheVoyage)
{
    const Screen screens[] = {{1280, 1024, 1.0, 0, 152}, {2560, 1080, 1.5, 320, 0}};
    for (const Screen& screen : screens)
    {
        SCOPED_TRACE(SizeName(screen));
        PrivateXServer server(screen.width, screen.height, folder.Path());
        ASSERT_TRUE(server.Ready()) << "no X server of the test's own";
        const XDesktop& screenDesktop = server.Desktop();
        const std::unique_ptr<RunningProgram> game = StartGame(server);
        const Screenshot menu = WaitForMainMenu(screenDesktop, screen);
        Keep(menu, "bars-" + SizeName(screen));
        for (const ScreenRect& bar : Bars(screen))
        {
            EXPECT_EQ(CountPixels(menu, bar, IsBlack), bar.width * bar.height)
                << "bar at " << bar.left << ", " << bar.top;
        }
        for (const ScreenRect& edge : ViewEdges(screen))
        {
            EXPECT_LT(CountPixels(menu, edge, IsBlack), (edge.width + edge.height) / 2)
                << "the picture does not reach " << edge.left << ", " << edge.top;
        }

        // Press and release at once, as a touchpad tap sends them.
        const ScreenRect play = Face(screen, kButtonTops[0]);
        screenDesktop.MovePointer(play.left + play.width / 2, play.top + play.height / 2);
        screenDesktop.SetButton(1, true);
        screenDesktop.SetButton(1, false);
        const auto deadline = Clock::now() + kScreenPatience;
        Screenshot shot = screenDesktop.Capture();
        while (FaceIs(shot, play, IsRed) && Clock::now() < deadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            shot = screenDesktop.Capture();
        }
        Keep(shot, "tapped-play-" + SizeName(screen));
        EXPECT_FALSE(FaceIs(shot, play, IsRed)) << "the tap on Play did not leave the menu";
        CloseGame(screenDesktop, *game, screen);
    }
}
