#pragma once
#include <string>

namespace ostrel {

// The user's roaming application-data folder (FOLDERID_RoamingAppData), where
// programs keep settings that follow the user from machine to machine; '/'
// between its parts, no trailing separator, empty when the system names none.
std::string RoamingAppDataFolder();

// The user's Startup folder (FOLDERID_Startup): the shortcuts in it start when
// the user logs on. The same form as above.
std::string UserStartupFolder();

// The running executable's full path with '/' between its parts, empty when
// it cannot be read.
std::string RunningExecutablePath();

}  // namespace ostrel
