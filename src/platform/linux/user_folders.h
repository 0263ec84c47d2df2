#pragma once
#include <string>

namespace ostrel {

// The XDG base directory rule for the user's configuration folder:
// $XDG_CONFIG_HOME when it is an absolute path, else <home>/.config; empty
// when neither is known. No trailing separator. Either input may be null.
std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home);

// The same rule for the user's data folder: $XDG_DATA_HOME, else
// <home>/.local/share.
std::string DataHomeFrom(const char* xdgDataHome, const char* home);

// The same from this process's environment, with the password database's
// home folder when HOME is unset.
std::string UserConfigHome();
std::string UserDataHome();

// <config home>/autostart: the XDG autostart folder of the user.
std::string UserAutostartFolder();

// The running executable's full path, empty when it cannot be read.
std::string RunningExecutablePath();

// The folder part of `path` with its trailing separator ("/" for "/x").
std::string FolderOf(const std::string& path);

}  // namespace ostrel
