#pragma once
#include <string>
#include <vector>

namespace ostrel {

// The XDG base directory rule for the user's configuration folder:
// $XDG_CONFIG_HOME when it is an absolute path, else <home>/.config; empty
// when neither is known. No trailing separator. Either input may be null.
std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home);

// The same rule for the user's data folder: $XDG_DATA_HOME, else
// <home>/.local/share.
std::string DataHomeFrom(const char* xdgDataHome, const char* home);

// The XDG base directory rule for the shared data folders: the absolute
// entries of $XDG_DATA_DIRS in their order, without trailing separators, or
// /usr/local/share and /usr/share when it is unset or names none.
std::vector<std::string> DataDirsFrom(const char* xdgDataDirs);

// The shared data folders for a program at `executablePath`: those of
// $XDG_DATA_DIRS, then the share folder beside the executable's bin folder,
// so a program installed below another prefix finds its own data too.
std::vector<std::string> SharedDataFoldersFor(const char* xdgDataDirs,
                                              const std::string& executablePath);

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
