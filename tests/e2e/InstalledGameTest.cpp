#include "tests/e2e/ScreenFlowTest.h"

#include <cstdlib>
#include <optional>

namespace
{
using namespace std::chrono_literals;

constexpr auto kInstallPatience = 300s;
constexpr auto kStopPatience = 10s;

// Where the game could find files of a player's own; an installed game started by a new
// player has none of them, so they are cleared for the run and put back afterwards.
constexpr const char* kPlayerVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                            "XDG_CACHE_HOME"};

// Sets or clears an environment variable for the life of the object.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
        {
            previous = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

using InstalledGameTest = ScreenFlowTest;

TEST_F(InstalledGameTest, StartsFromAnUnrelatedFolderWithAnEmptyHomeAndWritesNothingThere)
{
    TempFolder prefix;
    RunningProgram install(BRINMOOR_CMAKE, prefix.Path(), prefix.File("install-output.txt"),
                           {"--install", BRINMOOR_BUILD_DIR, "--prefix", prefix.Path()});
    ASSERT_TRUE(install.Started());
    const int installed = install.WaitForExit(kInstallPatience);
    ASSERT_TRUE(installed != -1 && WIFEXITED(installed) && WEXITSTATUS(installed) == 0)
        << ReadTestFile(prefix.File("install-output.txt"));

    TempFolder startFolder;
    TempFolder home;
    const ScopedVariable noDataFolder(kDataDirectoryVariable, nullptr);
    const ScopedVariable emptyHome("HOME", home.Path().c_str());
    std::vector<std::unique_ptr<ScopedVariable>> noPlayerFolders;
    for (const char* variable : kPlayerVariables)
    {
        noPlayerFolders.push_back(std::make_unique<ScopedVariable>(variable, nullptr));
    }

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
