/*
 * Works out the player's config, data and state folders as text, without creating them or checking
 * that they exist. The three public folder functions share GameFolderIn, which adds the game's
 * folder to the base that BaseFolder picks.
 */
#include "core/PlayerFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace
{
// A player folder: the game's folder inside the base folder of the variable, or empty text
// when the base folder is unknown.
std::string GameFolderIn(const char* variable, const char* homeDefault)
{
    const std::string base = BaseFolder(std::getenv(variable), HomeFolder(), homeDefault);
    return base.empty() ? base : base + "/" + kPlayerFolderName;
}

bool IsAbsolute(const char* path)
{
    // An unset variable is null and an empty one starts with its terminator, so both fail here
    // like a relative path.
    return path != nullptr && path[0] == '/';
}
} // namespace

std::string BaseFolder(const char* xdgValue, const std::string& home, const char* homeDefault)
{
    if (IsAbsolute(xdgValue))
    {
        return xdgValue;
    }
    if (!IsAbsolute(home.c_str()))
    {
        return std::string();
    }
    return home + "/" + homeDefault;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home))
    {
        return home;
    }
    // Reached when HOME is unset or relative; the lookup gives null for a user without an entry.
    const passwd* account = getpwuid(getuid());
    return account != nullptr && IsAbsolute(account->pw_dir) ? account->pw_dir : std::string();
}

std::string PlayerConfigFolder()
{
    return GameFolderIn("XDG_CONFIG_HOME", ".config");
}

std::string PlayerDataFolder()
{
    return GameFolderIn("XDG_DATA_HOME", ".local/share");
}

std::string PlayerStateFolder()
{
    return GameFolderIn("XDG_STATE_HOME", ".local/state");
}
