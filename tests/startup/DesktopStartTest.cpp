#include "core/DataDirectory.h"
#include "menus/MenuButtonPlaces.h"
#include "tests/support/EnvironmentSet.h"
#include "tests/support/PlayerFiles.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The real program on desktops of the test's own: it stops with a plain sentence when the
// OpenGL is too old or there is no display, runs natively under a Wayland compositor
// (Debian's weston, drawing into an X server of its own), and sleeps while minimised.

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 50ms;
constexpr const char* kWindowTitle = "Brinmoor Voyages";
constexpr const char* kStopTitle = "The game cannot start";
constexpr const char* kGLSentence =
    "The graphics driver offers OpenGL 1.5, but the game needs OpenGL 2.0 or newer with shaders.";
constexpr const char* kNoDisplaySentence = "No display was found to show the game on";
// The main menu's Play button face in view pixels, inset from its rim; on a screen of the
// view's size it is where it is drawn.
constexpr int kPlayInset = 10;
constexpr int kPlayLeft = static_cast<int>(kMainMenuColumn.x) + kPlayInset;
constexpr int kPlayTop = static_cast<int>(kMainMenuRowY[0]) + kPlayInset;
constexpr int kPlayWidth = static_cast<int>(kMainMenuColumn.width) - 2 * kPlayInset;
constexpr int kPlayHeight = static_cast<int>(kMainMenuColumn.height) - 2 * kPlayInset;
// A minimised game may use this share of one core at most (a game still drawing its frames
// uses all of one).
constexpr double kMostMinimisedShare = 0.15;
// How long one measurement of the minimised game's processor time lasts.
constexpr auto kMeasurement = 2s;

// Waits until a condition holds; false when the patience ran out first.
bool WaitFor(const std::function<bool()>& condition)
{
    const auto deadline = Clock::now() + kPatience;
    while (!condition())
    {
        if (Clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The processor time the process has used, user and system, in seconds.
double ProcessorSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // Fields 14 and 15 are utime and stime; the second field (the name) has no spaces here.
    for (int i = 1; i < 14 && stat >> field; ++i)
    {
    }
    long user = 0;
    long system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// True when most of the Play button's face is the button's red.
bool ShowsPlay(const Screenshot& shot)
{
    if (shot.width < kPlayLeft + kPlayWidth || shot.height < kPlayTop + kPlayHeight)
    {
        return false;
    }
    int red = 0;
    for (int y = kPlayTop; y < kPlayTop + kPlayHeight; ++y)
    {
        for (int x = kPlayLeft; x < kPlayLeft + kPlayWidth; ++x)
        {
            const std::uint8_t* p = shot.At(x, y);
            red += p[0] > 150 && p[1] < 90 && p[2] < 90 ? 1 : 0;
        }
    }
    return red > kPlayWidth * kPlayHeight / 2;
}

class DesktopStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.Path().empty());
        std::filesystem::create_directory_symlink(BRINMOOR_ASSETS, folder.File("assets"));
        // The game works from its data folder: the test's folder.
        setenv(kDataDirectoryVariable, folder.Path().c_str(), 1);
    }

    void TearDown() override { unsetenv(kDataDirectoryVariable); }

    // Expects the game to have ended with exit code 1, the sentence in its output (standard
    // error) and in the log in the player's state folder.
    void ExpectStopSaying(RunningProgram& game, const std::string& sentence)
    {
        const int status = game.WaitForExit(kPatience);
        ASSERT_NE(status, -1) << "the game did not end";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(ReadFile(folder.File("output.txt")).find(sentence), std::string::npos)
            << ReadFile(folder.File("output.txt"));
        EXPECT_NE(ReadFile(PlayerLogFile()).find("ERROR: " + sentence), std::string::npos)
            << ReadFile(PlayerLogFile());
    }

    TempFolder folder;
};
} // namespace

TEST_F(DesktopStartTest, OpenGLOneFiveStopsWithASentenceInAMessageBox)
{
    PrivateXServer server(1280, 720, folder.Path());
    ASSERT_TRUE(server.Ready());
    const std::unique_ptr<RunningProgram> game =
        server.Run(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"), {},
                   {"MESA_GL_VERSION_OVERRIDE=1.5"});
    unsigned long box = 0;
    ASSERT_TRUE(WaitFor([&] { return (box = server.Desktop().FindWindow(kStopTitle)) != 0; }))
        << ReadFile(folder.File("output.txt"));
    server.Desktop().SendCloseRequest(box);
    ExpectStopSaying(*game, kGLSentence);
}

TEST_F(DesktopStartTest, WithoutADisplayTheStopSaysSo)
{
    const EnvironmentSet noDisplay({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    RunningProgram game(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    ExpectStopSaying(game, kNoDisplaySentence);
}

TEST_F(DesktopStartTest, RunsNativelyUnderWestonAndDrawsItsMenu)
{
    PrivateXServer server(1280, 720, folder.Path());
    ASSERT_TRUE(server.Ready());
    const std::string runtime = folder.File("runtime");
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    const std::string socket = "brinmoor-" + std::to_string(getpid());
    const std::string runtimeVariable = "XDG_RUNTIME_DIR=" + runtime;
    const std::unique_ptr<RunningProgram> weston =
        server.Run("weston", folder.Path(), folder.File("weston.txt"),
                   {"--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so",
                    "--socket=" + socket, "--width=1280", "--height=720", "--idle-time=0"},
                   {runtimeVariable});
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(runtime + "/" + socket); }))
        << ReadFile(folder.File("weston.txt"));

    const std::unique_ptr<RunningProgram> game =
        server.Run(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"), {},
                   {runtimeVariable, "WAYLAND_DISPLAY=" + socket, "SDL_VIDEODRIVER=wayland"});
    Screenshot shot;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            shot = server.Desktop().Capture();
            return ShowsPlay(shot) || !game->Running();
        }));
    shot.SavePng(folder.File("weston.png"));
    EXPECT_TRUE(ShowsPlay(shot)) << ReadFile(folder.File("output.txt"));
    EXPECT_TRUE(game->Running());
    EXPECT_EQ(server.Desktop().FindWindow(kWindowTitle), 0u)
        << "the game has a window of the X server: it did not run on Wayland";
    game->Stop(kPatience);
    weston->Stop(kPatience);
}

TEST_F(DesktopStartTest, MinimisedItSleeps)
{
    PrivateXServer server(1280, 720, folder.Path());
    ASSERT_TRUE(server.Ready());
    const XDesktop& x = server.Desktop();
    const std::unique_ptr<RunningProgram> manager =
        server.Run("openbox", folder.Path(), folder.File("openbox.txt"));
    ASSERT_TRUE(WaitFor([&] { return x.HasWindowManager(); }));
    const std::unique_ptr<RunningProgram> game =
        server.Run(BRINMOOR_PROGRAM, folder.Path(), folder.File("output.txt"));
    unsigned long window = 0;
    ASSERT_TRUE(
        WaitFor([&] { return (window = x.FindFullscreenWindow(kWindowTitle, game->Id())); }));
    ASSERT_TRUE(WaitFor([&] { return ShowsPlay(x.Capture()); }));

    x.Minimise(window);
    // Measured again until one measurement stays under the bound (the game has heard of the
    // minimising by then) or the patience runs out.
    double share = 1.0;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const double before = ProcessorSeconds(game->Id());
            std::this_thread::sleep_for(kMeasurement);
            share = (ProcessorSeconds(game->Id()) - before) /
                    std::chrono::duration<double>(kMeasurement).count();
            return share < kMostMinimisedShare;
        }))
        << "minimised, the game still used " << share * 100 << " % of a core";
    EXPECT_TRUE(game->Running());
    game->Stop(kPatience);
}
