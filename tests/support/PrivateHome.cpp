// Every test gets a home of its own: for the whole test program HOME and the XDG base
// folders point into a temporary folder, emptied before each test and removed after the
// last. So the game a test starts (in the test's process, or as a child that inherits the
// environment) keeps its settings, levels and log there, never in the real home, and no
// test sees the files of another, whether they run one after the other in one program or
// side by side. The cache folder, which the game does not use, stays the real one, so that
// the font and shader caches of the system's libraries stay warm.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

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
                                               {"XDG_STATE_HOME", ".local/state"}};

class PrivateHome : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        home = std::make_unique<TempFolder>();
        if (home->Path().empty())
        {
            std::abort(); // no test may run with the real home
        }
        KeepRealCache();
        setenv("HOME", home->Path().c_str(), 1);
        for (const PlayerVariable& variable : kPlayerVariables)
        {
            setenv(variable.name, home->File(variable.folder).c_str(), 1);
        }
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const auto& entry : std::filesystem::directory_iterator(home->Path()))
        {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override { home.reset(); }

private:
    // Points XDG_CACHE_HOME at the real home's cache unless it names a folder already.
    static void KeepRealCache()
    {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* realHome = std::getenv("HOME");
        if ((cache == nullptr || cache[0] != '/') && realHome != nullptr)
        {
            setenv("XDG_CACHE_HOME", (std::string(realHome) + "/.cache").c_str(), 1);
        }
    }

    std::unique_ptr<TempFolder> home;
};

// Appended before main runs the tests; GoogleTest owns and deletes it.
const bool gPrivateHomeListening =
    (::testing::UnitTest::GetInstance()->listeners().Append(new PrivateHome), true);
} // namespace
