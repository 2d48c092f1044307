#include "PlatformTestSupport.h"
#include "core/GameConstants.h"

#include "engine/NEFrameRate.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// The system module on a real window of the Xvfb screen (1920x1080): start-up, placement,
// fullscreen, close requests from the X server, activation and the window procedure.

namespace
{
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// The reference client area centred by the integer formula of NESysInit.
constexpr XClientArea kCentred = {kScreenWidth / 2 - kViewWidth / 2,
                                  kScreenHeight / 2 - kViewHeight / 2, kViewWidth, kViewHeight};

// A property of the window as this test's own X connection sees it, read until it has the
// expected value or the patience has run out: the server may serve this connection before
// the game's, so a change the game has just made may not have reached it yet.
template <typename Value, typename Read> Value WaitForProperty(const Value& expected, Read read)
{
    const auto deadline = std::chrono::steady_clock::now() + kXPatience;
    Value value = read();
    while (value != expected && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        value = read();
    }
    return value;
}

long WaitForIconLength(unsigned long window, long expected)
{
    return WaitForProperty(expected, [&] { return XGetIconLength(window); });
}

std::string WaitForWindowName(unsigned long window, const std::string& expected)
{
    return WaitForProperty(expected, [&] { return XGetWindowName(window); });
}

void ExpectArea(const XClientArea& actual, const XClientArea& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}
} // namespace

TEST(SystemStartup, PrintsTheVersionBannerAndOpensTheCentredWindow)
{
    ASSERT_TRUE(XServerAvailable());
    EXPECT_EQ(gNEWindowExists, 0) << "no window before NESysInit";
    testing::internal::CaptureStdout();
    int result = NESysInit(nullptr, 5, kViewWidth, kViewHeight, 1, 60, nullptr);
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_EQ(result, 1);
    // The banner comes first, followed by a blank line (the create-console argument was 1).
    EXPECT_EQ(output.rfind("Nimbo Engine version: 3.05\n\n", 0), 0u) << output;

    unsigned long window = NETestGetNativeWindow();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(gNEWindowExists, 1);
    EXPECT_EQ(NESysDoesWindowExist(), 1);
    EXPECT_EQ(NESysGetWindowHandle(), gNEWindowHandle);
    EXPECT_NE(NESysGetWindowHandle(), nullptr);
    EXPECT_TRUE(XIsViewable(window));
    EXPECT_EQ(WaitForWindowName(window, "Nimbo Engine"), "Nimbo Engine");
    ExpectArea(XGetClientArea(window), kCentred);
    EXPECT_FALSE(gNEFullScreen);
    EXPECT_EQ(gNEScreenScaleX, 1.0f);
    EXPECT_EQ(gNEScreenScaleY, 1.0f);
    EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 0u);
    EXPECT_DOUBLE_EQ(NEFrameRateControllerGetFrameTime(), 1.0 / 60.0);
    NESysExit();
    EXPECT_EQ(gNEWindowExists, 0);
}

TEST(SystemStartup, CentresOddSizesWithIntegerHalves)
{
    ASSERT_TRUE(XServerAvailable());
    ASSERT_EQ(NESysInit(nullptr, 5, 801, 601, 0, 60, nullptr), 1);
    // 1920 / 2 - 801 / 2 = 960 - 400; 1080 / 2 - 601 / 2 = 540 - 300.
    ExpectArea(XGetClientArea(NETestGetNativeWindow()), {560, 240, 801, 601});
    NESysExit();
}

TEST_F(GameWindowTest, WindowCannotBeResized)
{
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    ASSERT_TRUE(XGetSizeLimits(window, &minWidth, &minHeight, &maxWidth, &maxHeight));
    EXPECT_EQ(minWidth, kWidth);
    EXPECT_EQ(maxWidth, kWidth);
    EXPECT_EQ(minHeight, kHeight);
    EXPECT_EQ(maxHeight, kHeight);
}

TEST_F(GameWindowTest, TitleAndIconReachTheWindowSystem)
{
    EXPECT_EQ(NESysSetWindowTitle("Brinmoor Voyages"), 1);
    EXPECT_EQ(WaitForWindowName(window, "Brinmoor Voyages"), "Brinmoor Voyages");

    // A 2x3 icon: the property holds width, height and one value per pixel.
    std::vector<unsigned char> rgba(2 * 3 * 4, 0xFF);
    EXPECT_EQ(NESysSetWindowIcon(rgba.data(), 2, 3), 1);
    EXPECT_EQ(WaitForIconLength(window, 2 + 2 * 3), 2 + 2 * 3);
    EXPECT_EQ(NESysSetWindowIcon(nullptr, 2, 3), 0);
}

TEST_F(GameWindowTest, FullscreenCoversTheScreenWithScaleOneAndAHalf)
{
    EXPECT_EQ(NEToogleFullScreen(true), 1);
    EXPECT_TRUE(gNEFullScreen);
    EXPECT_FLOAT_EQ(gNEScreenScaleX, 1.5f);
    EXPECT_FLOAT_EQ(gNEScreenScaleY, 1.5f);
    ExpectArea(XGetClientArea(window), {0, 0, kScreenWidth, kScreenHeight});
    EXPECT_TRUE(XIsViewable(window));
    // The reference size does not change: drawing scales instead.
    EXPECT_EQ(NEGetWindowWidth(), kWidth);
    EXPECT_EQ(NEGetWindowHeight(), kHeight);
    RunFrame();
}

TEST_F(GameWindowTest, TogglingBackGivesTheCentredReferenceClientArea)
{
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_EQ(NEToogleFullScreen(true), 1);
        ExpectArea(XGetClientArea(window), {0, 0, kScreenWidth, kScreenHeight});
        RunFrame();
        ASSERT_EQ(NEToogleFullScreen(false), 1);
        EXPECT_FALSE(gNEFullScreen);
        EXPECT_EQ(gNEScreenScaleX, 1.0f);
        EXPECT_EQ(gNEScreenScaleY, 1.0f);
        ExpectArea(XGetClientArea(window), kCentred);
        EXPECT_TRUE(XIsViewable(window));
        RunFrame();
    }
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    ASSERT_TRUE(XGetSizeLimits(window, &minWidth, &minHeight, &maxWidth, &maxHeight));
    EXPECT_EQ(maxWidth, kWidth) << "windowed again, the window is fixed-size again";
    EXPECT_EQ(maxHeight, kHeight);
}

TEST_F(GameWindowTest, RealCloseRequestClearsWindowExistsAndTheProcessGoesOn)
{
    RunFrame();
    ASSERT_EQ(gNEWindowExists, 1);
    XSendCloseRequest(window);
    // Messages are dispatched only by the message pump: input sampling and the frame start
    // leave the request waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    NEInputUpdate();
    NESysFrameStart();
    EXPECT_EQ(gNEWindowExists, 1);
    NESysFrameEnd();

    // The frame end pumps the messages; the close request may need a moment to arrive.
    const auto deadline = std::chrono::steady_clock::now() + kXPatience;
    while (gNEWindowExists && std::chrono::steady_clock::now() < deadline)
        RunFrame();
    EXPECT_EQ(gNEWindowExists, 0);
    EXPECT_EQ(NESysDoesWindowExist(), 0);
    EXPECT_FALSE(XIsViewable(window)) << "the closed window leaves the screen";

    // The game still finishes its frame and shuts down normally afterwards.
    unsigned int frames = NEFrameRateControllerGetFrameCount();
    RunFrame();
    RunFrame();
    EXPECT_EQ(NEFrameRateControllerGetFrameCount(), frames + 2);
    EXPECT_EQ(NEToogleFullScreen(true), 0) << "a destroyed window cannot change";
    EXPECT_FALSE(XIsViewable(window));
}

TEST_F(GameWindowTest, SeamCloseRequestIsHandledAtTheNextPump)
{
    NETestPostWindowClose();
    EXPECT_EQ(gNEWindowExists, 1);
    NESysUpdate();
    EXPECT_EQ(gNEWindowExists, 0);
}

TEST_F(GameWindowTest, ActivationFollowsTheKeyboardFocus)
{
    // Showing the window activates it.
    EXPECT_TRUE(PumpUntil([] { return gNESysAppActive == 1; }));
    XFocusRoot();
    EXPECT_TRUE(PumpUntil([] { return gNESysAppActive == 0; }));
}

TEST(SystemWindowProcedure, DefaultProcedureMessages)
{
    struct Case
    {
        const char* name;
        unsigned int message;
        uintptr_t wParam;
        int activeBefore;
        int existsBefore;
        int activeAfter;
        int existsAfter;
    };
    const Case cases[] = {
        {"activate", NE_WM_ACTIVATE, 1, 0, 1, 1, 1},
        {"activate, high word set", NE_WM_ACTIVATE, 0x00020001, 0, 1, 1, 1},
        {"deactivate", NE_WM_ACTIVATE, 0, 1, 1, 0, 1},
        {"deactivate, only the high word set", NE_WM_ACTIVATE, 0x00010000, 1, 1, 0, 1},
        {"destroy", NE_WM_DESTROY, 0, 1, 1, 1, 0},
        {"create", NE_WM_CREATE, 0, 1, 1, 1, 1},
        {"move", NE_WM_MOVE, 0, 1, 1, 1, 1},
        {"paint", NE_WM_PAINT, 0, 1, 1, 1, 1},
        {"other message", 0x0100, 65, 1, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        gNESysAppActive = c.activeBefore;
        gNEWindowExists = c.existsBefore;
        EXPECT_EQ(NESysDefaultWindowProc(nullptr, c.message, c.wParam, 0), 0);
        EXPECT_EQ(gNESysAppActive, c.activeAfter);
        EXPECT_EQ(gNEWindowExists, c.existsAfter);
    }
    gNESysAppActive = 0;
    gNEWindowExists = 0;
}

namespace
{
std::vector<unsigned int> gReceived;

// A caller-supplied procedure: records every message and handles none of them.
intptr_t RecordingProc(void*, unsigned int message, uintptr_t, intptr_t)
{
    gReceived.push_back(message);
    return 0;
}
} // namespace

TEST(SystemWindowProcedure, CallerProcedureReplacesTheDefault)
{
    ASSERT_TRUE(XServerAvailable());
    gReceived.clear();
    ASSERT_EQ(NESysInit(nullptr, 5, kViewWidth, kViewHeight, 0, 60, RecordingProc), 1);
    ASSERT_FALSE(gReceived.empty());
    EXPECT_EQ(gReceived.front(), static_cast<unsigned int>(NE_WM_CREATE));
    unsigned long window = NETestGetNativeWindow();
    XSendCloseRequest(window);
    EXPECT_TRUE(PumpUntil(
        []
        { return std::find(gReceived.begin(), gReceived.end(), NE_WM_CLOSE) != gReceived.end(); }));
    // It did not pass the close request on, so nothing destroyed the window.
    EXPECT_EQ(gNEWindowExists, 1);
    EXPECT_TRUE(XIsViewable(window));
    EXPECT_THAT(gReceived, testing::Not(testing::Contains(NE_WM_DESTROY)));
    NESysExit();
}

TEST_F(GameWindowTest, ScriptedFramesOnTheVirtualClock)
{
    // Real frames as the game runs them, driven by the test seam: 1/60 s per idle frame on
    // the virtual clock, a key held from frame 10 to frame 19, one slow frame.
    NETestUseVirtualClock(50.0);
    NETestUseScriptedInput();
    NESysReset();
    int triggeredAt = -1, releasedAt = -1, triggeredCount = 0;
    std::vector<double> frameTimes;
    for (int frame = 0; frame < 30; ++frame)
    {
        NESysFrameStart();
        frameTimes.push_back(NEFrameRateControllerGetFrameTime());
        NETestSetKey(kNEKeyEscape, frame >= 10 && frame < 20);
        NEInputUpdate();
        if (NEInputCheckTriggered(kNEKeyEscape))
        {
            triggeredAt = frame;
            ++triggeredCount;
        }
        if (NEInputCheckReleased(kNEKeyEscape))
            releasedAt = frame;
        if (frame == 25)
            NETestAdvanceClock(0.5); // a slow frame: a level load, say
        NESysFrameEnd();
    }
    EXPECT_EQ(triggeredAt, 10);
    EXPECT_EQ(triggeredCount, 1);
    EXPECT_EQ(releasedAt, 20);
    EXPECT_EQ(NEFrameRateControllerGetFrameCount(), 30u);
    // Each frame reads the length of the one before it.
    for (int frame = 0; frame < 30; ++frame)
    {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(frameTimes[frame], frame == 26 ? 0.5 : 1.0 / 60.0, 1e-9);
    }
    EXPECT_NEAR(NETestGetVirtualClock(), 50.0 + 29.0 / 60.0 + 0.5, 1e-6);
    EXPECT_EQ(gNEWindowExists, 1);
}
