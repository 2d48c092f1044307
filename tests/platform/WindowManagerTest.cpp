#include "PlatformTestSupport.h"

#include "tests/support/EnvironmentSet.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

// The system module under a real window manager (Debian's openbox) on X servers of the
// test's own: fullscreen is the manager's fullscreen state, never kept above other windows;
// windowed comes back decorated and whole on the screen, scaled down where the screen is
// too small for it; the manager's close request still ends the window.

namespace
{
constexpr const char* kFullscreen = "_NET_WM_STATE_FULLSCREEN";
constexpr const char* kAbove = "_NET_WM_STATE_ABOVE";
constexpr int kShowNormal = 5;

struct Screen
{
    int width;
    int height;
    // The windowed client area is the reference size, or smaller where it would not fit.
    bool fits;
};

class WindowManagerTest : public ::testing::TestWithParam<Screen>
{
protected:
    void TearDown() override
    {
        gNEFullScreen = false;
        gNEScreenScaleX = 1.0f;
        gNEScreenScaleY = 1.0f;
    }

    // Where the window and its frame are, for a failure message.
    static std::string Describe(const XDesktop& x, unsigned long window)
    {
        const ScreenRect area = x.ClientArea(window);
        const ScreenRect frame = x.FrameArea(window);
        return "client " + std::to_string(area.width) + "x" + std::to_string(area.height) + " at " +
               std::to_string(area.left) + ", " + std::to_string(area.top) + "; frame " +
               std::to_string(frame.width) + "x" + std::to_string(frame.height) + " at " +
               std::to_string(frame.left) + ", " + std::to_string(frame.top);
    }

    // Waits until the window manager holds the window fullscreen over the whole screen.
    bool WaitForFullscreen(const XDesktop& x, unsigned long window, const Screen& screen)
    {
        return PumpUntil(
            [&]
            {
                const ScreenRect area = x.ClientArea(window);
                return x.WindowStates(window).count(kFullscreen) == 1 && area.left == 0 &&
                       area.top == 0 && area.width == screen.width && area.height == screen.height;
            });
    }

    // Waits until the window is windowed again: decorated, with the view's aspect, and the
    // whole window with its decorations on the screen.
    bool WaitForWindowed(const XDesktop& x, unsigned long window, const Screen& screen)
    {
        return PumpUntil(
            [&]
            {
                const ScreenRect area = x.ClientArea(window);
                const ScreenRect frame = x.FrameArea(window);
                const bool size = screen.fits
                                      ? area.width == kViewWidth && area.height == kViewHeight
                                      : area.width < kViewWidth &&
                                            std::abs(area.width * kViewHeight -
                                                     area.height * kViewWidth) <= kViewWidth;
                return x.WindowStates(window).count(kFullscreen) == 0 && size &&
                       frame.top < area.top && frame.left >= 0 && frame.top >= 0 &&
                       frame.left + frame.width <= screen.width &&
                       frame.top + frame.height <= screen.height;
            });
    }
};
} // namespace

TEST_P(WindowManagerTest, FullscreenIsTheManagersStateAndWindowedFitsTheScreen)
{
    const Screen screen = GetParam();
    TempFolder folder;
    PrivateXServer server(screen.width, screen.height, folder.Path());
    ASSERT_TRUE(server.Ready()) << "no X server of the test's own";
    const std::unique_ptr<RunningProgram> manager =
        server.Run("openbox", folder.Path(), folder.File("openbox.txt"));
    const XDesktop& x = server.Desktop();
    ASSERT_TRUE(PumpUntil([&] { return x.HasWindowManager(); })) << "openbox did not start";

    const EnvironmentSet display({"DISPLAY=" + server.Name()});
    // The engine lets go of its window before the server stops.
    struct EngineExit
    {
        ~EngineExit() { NESysExit(); }
    } engineExit;
    ASSERT_EQ(NESysInit(nullptr, kShowNormal, kViewWidth, kViewHeight, 0, 60, nullptr), 1);
    const unsigned long window = NETestGetNativeWindow();
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(WaitForWindowed(x, window, screen))
        << "the first window is not on the screen: " << Describe(x, window);

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_EQ(NEToogleFullScreen(true), 1);
        EXPECT_TRUE(WaitForFullscreen(x, window, screen));
        EXPECT_EQ(x.WindowStates(window).count(kAbove), 0u);
        const float scale = std::min(static_cast<float>(screen.width) / kViewWidth,
                                     static_cast<float>(screen.height) / kViewHeight);
        EXPECT_TRUE(PumpUntil([&] { return gNEScreenScaleX == scale; }));
        EXPECT_EQ(gNEScreenScaleY, scale);

        ASSERT_EQ(NEToogleFullScreen(false), 1);
        EXPECT_TRUE(WaitForWindowed(x, window, screen)) << Describe(x, window);
        EXPECT_EQ(x.WindowStates(window).count(kAbove), 0u);
    }

    // The close button of the window manager sends this request.
    x.SendCloseRequest(window);
    EXPECT_TRUE(PumpUntil([] { return gNEWindowExists == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowManagerTest,
                         ::testing::Values(Screen{1920, 1080, true}, Screen{800, 600, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
