/*
 * Translates between an AppSettings record and the keys of a private profile, section by section.
 * Loading resets the record, reads each key with a default and ends with KeepSettingsInRange, so
 * the numbers need no range checks while they are parsed. Saving goes into a profile first loaded
 * from the same file, which is how unrelated lines outlive a save. Both directions build numbered
 * and lettered key names with the same helpers, so changing a helper cuts existing files off from
 * their values.
 */
#include "shell/settings_file.h"

#include <algorithm>

#include "platform/file_system.h"
#include "shell/hotkey_text.h"
#include "shell/private_profile.h"
#include "shell/profile_file.h"
#include "shell/settings_ranges.h"
#include "base/text_int.h"
#include "base/utf8_text.h"

namespace ostrel {
namespace {

// Limits reading only; SaveSettings passes no limit when it writes.
constexpr std::size_t kValueMaxBytes = 99;
// A volume key is a mount point: longer than the other values.
constexpr std::size_t kVolumeKeyMaxBytes = 1023;
constexpr std::string_view kGeneric = "Generic";
constexpr std::string_view kNetwork = "Network";
constexpr std::string_view kDisk = "Disk";
constexpr std::string_view kHotKey = "HotKey";

// The record counts from 0 and the file from 1: index 0 is Interface1.
std::string InterfaceKey(std::size_t index) { return "Interface" + std::to_string(index + 1); }
std::string DriveKey(std::size_t index) {
    // Index 0 gives DriveA and 25 gives DriveZ; a larger index would run past the letters.
    return std::string("Drive") + static_cast<char>('A' + index);
}
std::string VolumeKey(std::size_t index) {
    return std::string("Volume") + static_cast<char>('A' + index);
}
std::string FunctionKey(std::size_t index) { return "Function" + std::to_string(index + 1); }

bool HasSeparator(std::string_view path) {
    return path.find_first_of("/\\") != std::string_view::npos;
}

void LoadGeneric(AppSettings& s, const PrivateProfile& p) {
    s.WinPosX = p.ReadInt(kGeneric, "WinPosX", 0);
    s.WinPosY = p.ReadInt(kGeneric, "WinPosY", 0);
    // A Skin of "Blue" becomes "Blue/skin.ini", while a value with either kind of slash is kept as
    // read.
    s.Skin = p.ReadString(kGeneric, "Skin", kDefaultSkinSetting, kSkinSettingMaxBytes);
    // A bare folder name stands for that folder's skin.ini.
    if (!HasSeparator(s.Skin)) s.Skin = Utf8Prefix(s.Skin + "/skin.ini", kSkinSettingMaxBytes);
    s.WinView = p.ReadInt(kGeneric, "WinView", 0);
    s.WinLock = p.ReadInt(kGeneric, "WinLock", 0);
    s.Layer = p.ReadInt(kGeneric, "Layer", 0);
    s.WinMin = p.ReadInt(kGeneric, "WinMin", 0);
    s.WinScale = p.ReadInt(kGeneric, "WinScale", 0);
}

// "selected,mac,lastSeen"; an entry without both commas keeps what it has so far.
InterfaceSetting ParseInterface(std::string_view text) {
    InterfaceSetting entry;
    // Only the first character decides, and it does so before the commas are looked for, so a bare
    // "1" still counts as selected.
    entry.selected = text.starts_with('1') ? 1 : 0;
    const std::size_t first = text.find(',');
    if (first == std::string_view::npos) return entry;
    const std::size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos) return entry;
    // In "1,00:11,42" the commas are at 1 and 7, so the middle part has 7 - 1 - 1 = 5 characters,
    // "00:11", and the rest gives 42.
    entry.macText = Utf8Prefix(text.substr(first + 1, second - first - 1), kMacTextMaxBytes);
    entry.lastSeen = TextToInt(text.substr(second + 1));
    return entry;
}

void LoadHotkeys(HotkeySet& set, const PrivateProfile& p) {
    set.enabled = p.ReadInt(kHotKey, "Enable", 0);
    // The count is the full table whatever the file holds, so a later save visits every entry.
    set.count = static_cast<int32_t>(kHotkeyCount);
    for (std::size_t i = 0; i < kHotkeyCount; ++i) {
        HotkeySetting& entry = set.entries[i];
        const std::string value = p.ReadString(kHotKey, FunctionKey(i), "", kValueMaxBytes);
        std::string_view text = kHotkeyDefaultTexts[i];
        // "flag,text"; a value too short to hold a text means the default, switched on.
        entry.enabled = value.size() <= 2 || value[0] == '1' ? 1 : 0;
        // The text starts at index 2, after the one-character flag and its comma: "0,X" gives "X"
        // with the hotkey off.
        if (value.size() > 2) text = std::string_view(value).substr(2);
        // A text that cannot be parsed leaves no key at all rather than the default one; the
        // enabled flag stays as read.
        if (!TextToHotkey(text, entry.modifiers, entry.key)) {
            entry.modifiers = 0;
            entry.key = 0;
        }
    }
}

void SaveInt(PrivateProfile& p, std::string_view section, std::string_view key, int32_t value) {
    p.WriteString(section, key, std::to_string(value));
}

}  // namespace

int LoadSettings(AppSettings& settings, const PrivateProfile& profile) {
    settings = AppSettings{};
    LoadGeneric(settings, profile);
    for (std::size_t i = 0; i < kInterfaceSettingCount; ++i) {
        settings.interfaces[i] =
            ParseInterface(profile.ReadString(kNetwork, InterfaceKey(i), "0,,", kValueMaxBytes));
    }
    for (std::size_t i = 0; i < kDriveSettingCount; ++i) {
        // A drive without a line in the file counts as on.
        settings.drives[i] = profile.ReadInt(kDisk, DriveKey(i), 1);
    }
    for (std::size_t i = 0; i < kDriveSettingCount; ++i) {
        settings.driveKeys[i] = profile.ReadString(kDisk, VolumeKey(i), "", kVolumeKeyMaxBytes);
    }
    LoadHotkeys(settings.hotkeys, profile);
    // Has to come last, since the steps above store numbers as read: a WinLock of 5 becomes 1 only
    // here.
    KeepSettingsInRange(settings);
    return 1;
}

int SaveSettings(const AppSettings& s, PrivateProfile& p) {
    SaveInt(p, kGeneric, "WinPosX", s.WinPosX);
    SaveInt(p, kGeneric, "WinPosY", s.WinPosY);
    p.WriteString(kGeneric, "Skin", s.Skin);
    SaveInt(p, kGeneric, "WinView", s.WinView);
    SaveInt(p, kGeneric, "WinLock", s.WinLock);
    SaveInt(p, kGeneric, "Layer", s.Layer);
    SaveInt(p, kGeneric, "WinMin", s.WinMin);
    // Absent means following the screen: a file that never had a size of
    // its own gets none, one that had gets 0 back.
    if (s.WinScale != 0 || !p.ReadString(kGeneric, "WinScale", "", 16).empty()) {
        SaveInt(p, kGeneric, "WinScale", s.WinScale);
    }
    for (std::size_t i = 0; i < kInterfaceSettingCount; ++i) {
        const InterfaceSetting& entry = s.interfaces[i];
        // Only the low 32 bits are kept, read back as a signed number.
        const auto lastSeen = static_cast<int32_t>(static_cast<uint32_t>(entry.lastSeen));
        // Selected 1, MAC text "aa" and a last-seen time of 7 give "1,aa,7", the form
        // ParseInterface splits; a time of 4294967295 is written as -1.
        p.WriteString(kNetwork, InterfaceKey(i),
                      std::to_string(entry.selected) + "," + entry.macText + "," +
                          std::to_string(lastSeen));
    }
    for (std::size_t i = 0; i < kDriveSettingCount; ++i) SaveInt(p, kDisk, DriveKey(i), s.drives[i]);
    // Only letters given to a volume: a system that letters nothing writes none.
    for (std::size_t i = 0; i < kDriveSettingCount; ++i) {
        // An empty key is skipped, not written as a blank value, so a line already in the file
        // stays.
        if (!s.driveKeys[i].empty()) p.WriteString(kDisk, VolumeKey(i), s.driveKeys[i]);
    }
    SaveInt(p, kHotKey, "Enable", s.hotkeys.enabled);
    // A negative count becomes 0 before it is compared as unsigned, where -1 would be a huge
    // number; the upper bound keeps the loop inside the hotkey table.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(s.hotkeys.count, 0)),
                                             kHotkeyCount);
    for (std::size_t i = 0; i < count; ++i) {
        const HotkeySetting& entry = s.hotkeys.entries[i];
        std::string text;
        if (!HotkeyToText(entry.modifiers, entry.key, text)) continue;
        p.WriteString(kHotKey, FunctionKey(i), std::to_string(entry.enabled) + "," + text);
    }
    return 1;
}

int LoadSettingsFile(AppSettings& settings, FileSystem& files, const std::string& path) {
    ProfileFile profile(files, path);
    // The result can be ignored: without a readable file the profile is empty and every key takes
    // its default, as on a first run.
    profile.Load();
    return LoadSettings(settings, profile);
}

int SaveSettingsFile(const AppSettings& settings, FileSystem& files, const std::string& path) {
    ProfileFile profile(files, path);
    // Loading first brings in the lines that the save must keep; without it, Save would know only
    // the keys written here.
    profile.Load();
    SaveSettings(settings, profile);
    return profile.Save();
}

// Without a config folder, "/opt/app.x.bin" gives "/opt/app.x.ini": only the last extension is
// replaced. With one, the same file name goes into the program's folder below it.
std::string MakeSettingsPath(FileSystem& files, std::string_view configFolder,
                             std::string_view exePath) {
    const std::size_t slash = exePath.find_last_of("/\\");
    const std::string_view exeFolder =
        slash == std::string_view::npos ? std::string_view{} : exePath.substr(0, slash + 1);
    std::string_view base = exePath.substr(exeFolder.size());
    const std::size_t dot = base.rfind('.');
    // A dot at the very start is part of the name, so ".app" stays whole instead of becoming
    // empty.
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);

    // exeFolder still ends in its slash, so none is added; it is empty when exePath has no slash,
    // and the result is then a bare file name.
    if (configFolder.empty()) return std::string(exeFolder) + std::string(base) + ".ini";
    while (configFolder.size() > 1 && configFolder.ends_with('/')) configFolder.remove_suffix(1);
    const std::string folder = std::string(configFolder) + "/Ostrel Monitor";
    files.CreateFolders(folder);
    return folder + "/" + std::string(base) + ".ini";
}

}  // namespace ostrel
