// Where the player's files go: the XDG base folders, their defaults under the home folder,
// and the game's own folder inside each.
#include "core/PlayerFolders.h"
#include "tests/support/EnvironmentSet.h"

#include <gtest/gtest.h>

namespace
{
TEST(PlayerFoldersTest, AnAbsoluteXdgFolderWinsElseTheDefaultUnderHome)
{
    struct Case
    {
        const char* xdgValue;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/config", "/home/ann", "/xdg/config"},
        {nullptr, "/home/ann", "/home/ann/.config"},
        {"", "/home/ann", "/home/ann/.config"},
        // A relative folder is no base folder by the rules, and is passed over.
        {"relative/config", "/home/ann", "/home/ann/.config"},
        {"/xdg/config", "", "/xdg/config"},
        {nullptr, "", ""},
        {nullptr, "not/absolute", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BaseFolder(c.xdgValue, c.home, ".config"), c.expected)
            << "XDG value " << (c.xdgValue != nullptr ? c.xdgValue : "(unset)") << ", home \""
            << c.home << "\"";
    }
}

TEST(PlayerFoldersTest, TheGameFoldersFollowTheEnvironment)
{
    {
        const EnvironmentSet defaults(
            {"HOME=/home/ann", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"});
        EXPECT_EQ(PlayerConfigFolder(), "/home/ann/.config/brinmoor");
        EXPECT_EQ(PlayerDataFolder(), "/home/ann/.local/share/brinmoor");
        EXPECT_EQ(PlayerStateFolder(), "/home/ann/.local/state/brinmoor");
    }
    const EnvironmentSet overrides(
        {"HOME=/home/ann", "XDG_CONFIG_HOME=/c", "XDG_DATA_HOME=/d", "XDG_STATE_HOME=relative"});
    EXPECT_EQ(PlayerConfigFolder(), "/c/brinmoor");
    EXPECT_EQ(PlayerDataFolder(), "/d/brinmoor");
    EXPECT_EQ(PlayerStateFolder(), "/home/ann/.local/state/brinmoor");
}
} // namespace
