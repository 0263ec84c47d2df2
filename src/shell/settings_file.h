#pragma once
#include <string>
#include <string_view>

#include "shell/app_settings.h"

namespace ostrel {

class FileSystem;
class PrivateProfile;

// Clears the record and fills it from the profile; missing sections and keys give
// their defaults, and every value is brought into range (KeepSettingsInRange).
// Always returns 1.
int LoadSettings(AppSettings& settings, const PrivateProfile& profile);

// Writes every key to the profile. A hotkey whose text would be empty is left out,
// so its old line stays. Always returns 1.
int SaveSettings(const AppSettings& settings, PrivateProfile& profile);

// LoadSettings over the settings file at path.
int LoadSettingsFile(AppSettings& settings, FileSystem& files, const std::string& path);

// SaveSettings into the file at path, keeping its other lines, in one atomic write:
// returns 0 when the file could not be written, and the old file is then untouched.
int SaveSettingsFile(const AppSettings& settings, FileSystem& files, const std::string& path);

// The settings file's place: configFolder + "/Ostrel Monitor/" + the executable's
// name without its extension + ".ini", the folders created when missing. Without a
// config folder the file lies beside the executable.
std::string MakeSettingsPath(FileSystem& files, std::string_view configFolder,
                             std::string_view exePath);

}  // namespace ostrel
