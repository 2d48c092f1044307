#include "tests/support/RunningProgram.h"
#include "tests/support/XDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Generous for a busy machine, where the game's start-up and its frames take long.
constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 50ms;
constexpr const char* kWindowTitle = "Brinmoor Voyages";
// The middle of the screen, where the splash's logo fades in, and the share of it that must be
// lit once the game has drawn frames of its own.
constexpr int kMiddleShare = 4;
constexpr int kLitShare = 50;
constexpr int kLitBrightness = 150;

// Waits until the game's window is mapped and covers the screen: only a window of the game's
// own process counts.
unsigned long WaitForFullscreenWindow(const XDesktop& x, const RunningProgram& game)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline && game.Running())
    {
        const unsigned long window = x.FindFullscreenWindow(kWindowTitle, game.Id());
        if (window != 0)
        {
            return window;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return 0;
}

// True when part of the middle of the screen is lit: the game has drawn its splash there.
bool MiddleLit(const Screenshot& shot)
{
    const int left = shot.width / 2 - shot.width / (2 * kMiddleShare);
    const int top = shot.height / 2 - shot.height / (2 * kMiddleShare);
    const int width = shot.width / kMiddleShare;
    const int height = shot.height / kMiddleShare;
    int lit = 0;
    for (int y = top; y < top + height; ++y)
    {
        for (int x = left; x < left + width; ++x)
        {
            const std::uint8_t* p = shot.At(x, y);
            lit += p[0] + p[1] + p[2] > kLitBrightness ? 1 : 0;
        }
    }
    return width > 0 && lit > width * height / kLitShare;
}

// Waits until the game has drawn frames into its window; false when it has not.
bool WaitForDrawnFrames(const XDesktop& x, const RunningProgram& game)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline && game.Running())
    {
        if (MiddleLit(x.Capture()))
        {
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

TEST(BrinmoorProgram, StartsFullscreenAndEndsCleanlyWhenItsWindowIsClosed)
{
    XDesktop x;
    ASSERT_TRUE(x.IsOpen()) << "needs an X screen";
    RunningProgram game(BRINMOOR_PROGRAM);
    ASSERT_TRUE(game.Started());

    const unsigned long window = WaitForFullscreenWindow(x, game);
    ASSERT_NE(window, 0u) << "no fullscreen window titled \"" << kWindowTitle << "\"";
    if (std::filesystem::exists("assets/graphics/icon.png"))
    {
        EXPECT_GT(x.GetIconLength(window), 2) << "the game's own icon is set";
    }
    ASSERT_TRUE(WaitForDrawnFrames(x, game)) << "the game drew nothing into its window";
    ASSERT_TRUE(game.Running());

    x.SendCloseRequest(window);
    const int status = game.WaitForExit(kPatience);
    ASSERT_NE(status, -1) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
} // namespace
