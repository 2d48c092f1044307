#pragma once

#include <string>

// Where the game keeps the files of the player's own, by the XDG base directory rules: the
// settings in the config folder, the levels a player saves in the data folder, the log in
// the state folder. Each base folder is the one its $XDG_*_HOME variable names when that is
// an absolute path, else its default under the home folder ($HOME, or the account's home
// when HOME is not set). The game's files go in a "brinmoor" folder inside each.

// The game's folder name inside each base folder.
inline constexpr const char* kPlayerFolderName = "brinmoor";

// A base folder: xdgValue when it is an absolute path, else home + "/" + homeDefault
// ("~/.config" style defaults); empty text when neither gives an absolute folder.
std::string BaseFolder(const char* xdgValue, const std::string& home, const char* homeDefault);
// The home folder: $HOME when it is an absolute path, else the account's home from the
// password database; empty text when neither is known.
std::string HomeFolder();

// The game's folder for settings: $XDG_CONFIG_HOME/brinmoor (~/.config/brinmoor).
std::string PlayerConfigFolder();
// The game's folder for the player's data, such as saved levels: $XDG_DATA_HOME/brinmoor
// (~/.local/share/brinmoor).
std::string PlayerDataFolder();
// The game's folder for what it keeps about its runs, such as the log:
// $XDG_STATE_HOME/brinmoor (~/.local/state/brinmoor).
std::string PlayerStateFolder();
