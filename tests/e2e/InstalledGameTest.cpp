/*
 * Installs the built game into a temporary prefix with CMake's install step, then starts the
 * installed program from another empty folder with a fresh HOME. The fixture's screen helpers
 * follow it to the main menu, and the start folder must still be empty at the end. Installing must
 * succeed first, since the program comes from that prefix.
 */
#include "tests/e2e/ScreenFlowTest.h"
#include "tests/support/EnvironmentSet.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

constexpr auto kInstallPatience = 300s;
constexpr auto kStopPatience = 10s;

// Where the game could find files of a player's own; an installed game started by a new
// player has none of them, so they are cleared for the run and put back afterwards.
constexpr const char* kPlayerVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                            "XDG_CACHE_HOME"};

using InstalledGameTest = ScreenFlowTest;

TEST_F(InstalledGameTest, StartsFromAnUnrelatedFolderWithAnEmptyHomeAndWritesNothingThere)
{
    TempFolder prefix;
    RunningProgram install(BRINMOOR_CMAKE, prefix.Path(), prefix.File("install-output.txt"),
                           {"--install", BRINMOOR_BUILD_DIR, "--prefix", prefix.Path()});
    ASSERT_TRUE(install.Started());
    const int installed = install.WaitForExit(kInstallPatience);
    // The -1 of a wait that ran out is ruled out first, because the wait macros only make sense on
    // a real exit status.
    ASSERT_TRUE(installed != -1 && WIFEXITED(installed) && WEXITSTATUS(installed) == 0)
        << ReadTestFile(prefix.File("install-output.txt"));

    TempFolder startFolder;
    TempFolder home;
    std::vector<std::string> newPlayer = {kDataDirectoryVariable, "HOME=" + home.Path()};
    newPlayer.insert(newPlayer.end(), std::begin(kPlayerVariables), std::end(kPlayerVariables));
    // Must be in place before the game starts, as a child process takes its environment at launch;
    // the install above still ran with the ordinary one.
    const EnvironmentSet environment(newPlayer);

    // Output goes to the fixture's folder, because a file in startFolder would break the emptiness
    // check below.
    RunningProgram game(prefix.File("bin/brinmoor"), startFolder.Path(), folder.File("output.txt"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForFullscreenWindow(game)) << ReadTestFile(folder.File("output.txt"));
    EXPECT_EQ(desktop.GetWindowClass(gameWindow), kApplicationId)
        << "the window's class names the desktop entry";
    EXPECT_GT(desktop.GetIconLength(gameWindow), 2) << "the installed game's icon is set";
    EXPECT_TRUE(WaitForMainMenu()) << "the installed game did not reach its main menu";
    Keep(desktop.Capture(), "installed-main-menu");
    game.Stop(kStopPatience);

    EXPECT_TRUE(std::filesystem::is_empty(startFolder.Path()))
        << "the game wrote into the folder it was started from";
}
} // namespace
