#include "GameWindowProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 50ms;

// The brinmoor program started as a child process, killed if a test leaves it running.
class RunningGame
{
public:
    RunningGame()
    {
        char* argv[] = {const_cast<char*>(BRINMOOR_PROGRAM), nullptr};
        if (posix_spawn(&pid, BRINMOOR_PROGRAM, nullptr, nullptr, argv, environ) != 0)
        {
            pid = -1;
        }
    }
    ~RunningGame()
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool Started() const { return pid > 0; }

    // True while the program has not ended.
    bool Running() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

    // Waits for the program to end; its wait status, or -1 when it did not end in time.
    int WaitForExit()
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline)
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                pid = -1;
                return status;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return -1;
    }

private:
    pid_t pid = -1;
};

// Waits until the game's window is on screen and covers it.
unsigned long WaitForFullscreenWindow(GameWindowProbe& x)
{
    int screenWidth = 0;
    int screenHeight = 0;
    x.GetScreenSize(&screenWidth, &screenHeight);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline)
    {
        const unsigned long window = x.FindViewableWindow("Brinmoor Voyages");
        int width = 0;
        int height = 0;
        if (window != 0)
        {
            x.GetWindowSize(window, &width, &height);
            if (width == screenWidth && height == screenHeight)
            {
                return window;
            }
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return 0;
}

TEST(BrinmoorProgram, StartsFullscreenAndEndsCleanlyWhenItsWindowIsClosed)
{
    GameWindowProbe x;
    ASSERT_TRUE(x.IsOpen()) << "needs an X screen";
    RunningGame game;
    ASSERT_TRUE(game.Started());

    const unsigned long window = WaitForFullscreenWindow(x);
    ASSERT_NE(window, 0u) << "no fullscreen window titled \"Brinmoor Voyages\"";
    if (std::filesystem::exists("assets/graphics/icon.png"))
    {
        EXPECT_GT(x.GetIconLength(window), 2) << "the game's own icon is set";
    }
    std::this_thread::sleep_for(500ms); // let it run some frames
    ASSERT_TRUE(game.Running());

    x.SendCloseRequest(window);
    const int status = game.WaitForExit();
    ASSERT_NE(status, -1) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
} // namespace
