/*
 * Checks a FileSystem against the stored settings fixture in both directions. SampleSettings is
 * saved and must match the fixture byte for byte, then the fixture is loaded with LF and with CR
 * LF line ends and must give the same settings. A value changed here needs the same change in the
 * fixture.
 */
#include "support/settings_sample.h"

#include <gtest/gtest.h>

#include "shell/settings_file.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

std::string WithWindowsLineEnds(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

AppSettings SampleSettings() {
    AppSettings s;
    s.WinPosX = -1280;
    s.WinPosY = 34;
    s.Skin = "Metal\xE6\x97\xA5\xE6\x9C\xAC/skin.ini";  // a UTF-8 folder name
    s.Layer = 25;
    s.WinView = 25;
    s.WinLock = 1;
    s.WinMin = 0;
    // Must stay ahead of the entries set below, or it would empty their text.
    for (auto& entry : s.interfaces) entry.macText.clear();
    s.interfaces[0] = {1, "00:1a:2b:3c:4d:5e", 1767139200};
    s.interfaces[1] = {0, "00:00:00:00:00:00", -5};
    s.drives.fill(1);
    s.drives[0] = 0;
    // Drives are indexed from A, so D is 3.
    s.drives['D' - 'A'] = 0;
    // The middle number of an entry sums modifier bits: Alt 1, Ctrl 2, Shift 4, Win 8.
    s.hotkeys.enabled = 1;
    s.hotkeys.entries[0] = {1, 6, 191};  // Ctrl + Shift + /
    s.hotkeys.entries[1] = {0, 6, 226};  // Ctrl + Shift + _
    s.hotkeys.entries[2] = {1, 3, 116};  // Alt + Ctrl + F5
    s.hotkeys.entries[3] = {1, 8, 37};   // Win + ←
    return s;
}

void ExpectSharedSettingsFileRoundTrips(FileSystem& files) {
    const std::string shared = ReadWholeFile(FixturePath("settings/shared.ini"));
    // ReadWholeFile gives an empty string for a missing file, so that is caught here.
    ASSERT_FALSE(shared.empty());
    TempDir dir;

    const std::string written = dir.file("written.ini");
    ASSERT_EQ(SaveSettingsFile(SampleSettings(), files, written), 1);
    EXPECT_EQ(ReadWholeFile(written), shared);

    for (const std::string& bytes : {shared, WithWindowsLineEnds(shared)}) {
        const std::string path = dir.write("read.ini", bytes);
        AppSettings loaded;
        ASSERT_EQ(LoadSettingsFile(loaded, files, path), 1);
        EXPECT_EQ(loaded, SampleSettings()) << (bytes == shared ? "LF" : "CR LF");
    }
}

}  // namespace ostrel::test
