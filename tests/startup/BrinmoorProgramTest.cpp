/*
 * Starts the program as a child process and watches it from outside through the X server: it waits
 * for a fullscreen window, lets the game run for a moment, sends a close request and checks the
 * exit status. If an assertion ends the test midway, RunningProgram's destructor kills the child.
 */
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

constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 50ms;

// Waits until the game's window is on screen and covers it.
unsigned long WaitForFullscreenWindow(XDesktop& x)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline)
    {
        const unsigned long window = x.FindFullscreenWindow("Brinmoor Voyages");
        if (window != 0)
        {
            return window;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return 0;
}

TEST(BrinmoorProgram, StartsFullscreenAndEndsCleanlyWhenItsWindowIsClosed)
{
    XDesktop x;
    ASSERT_TRUE(x.IsOpen()) << "needs an X screen";
    RunningProgram game(BRINMOOR_PROGRAM);
    ASSERT_TRUE(game.Started());

    const unsigned long window = WaitForFullscreenWindow(x);
    ASSERT_NE(window, 0u) << "no fullscreen window titled \"Brinmoor Voyages\"";
    if (std::filesystem::exists("assets/graphics/icon.png"))
    {
        // The property starts with a width and a height, so only a length above 2 means that
        // pixels follow.
        EXPECT_GT(x.GetIconLength(window), 2) << "the game's own icon is set";
    }
    std::this_thread::sleep_for(500ms); // let it run some frames
    ASSERT_TRUE(game.Running());

    x.SendCloseRequest(window);
    const int status = game.WaitForExit(kPatience);
    ASSERT_NE(status, -1) << "the game did not end after its window was closed";
    // WEXITSTATUS has a meaning only after a normal exit, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
} // namespace
