// Every test program gets a home of its own: before its first test, HOME and the XDG base
// folders point into a fresh temporary folder, removed after its last test. So the game a
// test starts (in the test's process, or as a child that inherits the environment) keeps
// its settings, levels and log there, never in the real home, and no two test programs
// running side by side see each other's files.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
// The variables the game finds a player's files by, and each one's folder in the home.
struct PlayerVariable
{
    const char* name;
    const char* folder;
};
constexpr PlayerVariable kPlayerVariables[] = {{"XDG_CONFIG_HOME", ".config"},
                                               {"XDG_DATA_HOME", ".local/share"},
                                               {"XDG_STATE_HOME", ".local/state"},
                                               {"XDG_CACHE_HOME", ".cache"}};

class PrivateHome : public ::testing::Environment
{
public:
    void SetUp() override
    {
        home = std::make_unique<TempFolder>();
        ASSERT_FALSE(home->Path().empty()) << "no temporary home for the tests";
        setenv("HOME", home->Path().c_str(), 1);
        for (const PlayerVariable& variable : kPlayerVariables)
        {
            setenv(variable.name, home->File(variable.folder).c_str(), 1);
        }
    }

    void TearDown() override { home.reset(); }

private:
    std::unique_ptr<TempFolder> home;
};

// Registered before main runs the tests; GoogleTest owns and deletes it.
::testing::Environment* const gPrivateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);
} // namespace
