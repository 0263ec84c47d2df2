// ostrel-skinshot.exe draws the golden fixture and every shipped skin as the
// Linux build does: every pixel a skin copies (background, pictures, bars,
// buttons, bitmap digits) the same, and only the pixels of smoothed shapes
// and font text may differ, since Wine's GDI+ draws lines without
// anti-aliasing and its fonts are not Qt's.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/gdiplus_image_decoder.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "support/smoothed_sections.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

// How far around a smoothed pixel a wider glyph, a longer clock hand or a
// line drawn without anti-aliasing may reach: the fonts' widths differ.
constexpr int kSmoothedReach = 6;
// Of the pixels inside the smoothed areas, at most this share may differ.
// Measured under Wine 8: 0.21 (Compact) to 0.27 (NetDisk) of them, Digital
// having none.
constexpr double kSmoothedShareBound = 0.35;

struct SkinCase {
    std::string folder;  // "Clock"
    std::string ini;     // its skin.ini or other .ini
    std::string golden;  // the Linux frame
    std::string values;  // the fixed values it is drawn with
};

void AppendQuoted(std::string& line, const std::string& argument) {
    if (!line.empty()) line += ' ';
    line += '"';
    line += argument;
    line += '"';
}

// Runs the tool and waits for it; its exit status, or -1.
int RunSkinshot(const std::vector<std::string>& arguments) {
    std::string line;
    AppendQuoted(line, OSTREL_SKINSHOT);
    for (const std::string& argument : arguments) AppendQuoted(line, argument);
    std::wstring wide = WideFromUtf8(line);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    const bool read = GetExitCodeProcess(process.hProcess, &status) != 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return read ? static_cast<int>(status) : -1;
}

Surface Frame(const std::string& path) {
    Surface frame;
    GdiplusImageDecoder().DecodeFile(path, frame);
    return frame;
}

std::vector<SkinCase> Skins() {
    std::vector<SkinCase> skins;
    skins.push_back({"Golden", test::FixturePath("golden_skin/skin/Golden/skin.ini"),
                     test::FixturePath("golden_skin/expected.png"),
                     test::FixturePath("golden_skin/values.ini")});
    Win32FileSystem files;
    std::vector<std::string> folders;
    files.ListFolder(OSTREL_SHIPPED_SKINS, folders);
    for (const std::string& folder : folders) {
        std::vector<std::string> names;
        files.ListFolder(std::string(OSTREL_SHIPPED_SKINS) + "/" + folder, names);
        for (const std::string& name : names) {
            if (name.size() < 5 || name.substr(name.size() - 4) != ".ini") continue;
            skins.push_back({folder, std::string(OSTREL_SHIPPED_SKINS) + "/" + folder + "/" + name,
                             std::string(OSTREL_SKIN_GALLERY) + "/" + folder + "-" +
                                 name.substr(0, name.size() - 4) + ".png",
                             test::FixturePath("shipped_skins/values.ini")});
        }
    }
    return skins;
}

// The skin drawn without its smoothed sections, from a copy of its folder.
Surface CopiedOnlyFrame(const SkinCase& skin, const test::TempDir& dir) {
    Win32FileSystem files;
    const std::string folder = skin.ini.substr(0, skin.ini.rfind('/'));
    const std::string iniName = skin.ini.substr(skin.ini.rfind('/') + 1);
    std::vector<std::string> names;
    files.ListFolder(folder, names);
    const std::string copy = "skin/" + skin.folder + "/";
    for (const std::string& name : names) {
        if (name == iniName) continue;
        dir.write(copy + name, test::ReadWholeFile(folder + "/" + name));
    }
    const std::string ini =
        dir.write(copy + iniName, test::CopiedSectionsOnly(test::ReadWholeFile(skin.ini)));
    const std::string out = dir.file("copied.png");
    if (RunSkinshot({"--values", skin.values, ini, out}) != 0) return Surface();
    return Frame(out);
}

// Where the full frame differs from the copied-only one, widened a little.
std::vector<bool> SmoothedMask(const Surface& full, const Surface& copied) {
    std::vector<bool> mask(full.pixels.size(), false);
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) {
            if (full.at(x, y) == copied.at(x, y)) continue;
            for (int dy = -kSmoothedReach; dy <= kSmoothedReach; ++dy) {
                for (int dx = -kSmoothedReach; dx <= kSmoothedReach; ++dx) {
                    const int mx = x + dx;
                    const int my = y + dy;
                    if (mx >= 0 && my >= 0 && mx < full.width && my < full.height) {
                        mask[static_cast<size_t>(my) * full.width + mx] = true;
                    }
                }
            }
        }
    }
    return mask;
}

TEST(SkinshotFrames, MatchTheLinuxFramesWhereverNothingIsSmoothed) {
    const std::vector<SkinCase> skins = Skins();
    ASSERT_GE(skins.size(), 7u);
    for (const SkinCase& skin : skins) {
        SCOPED_TRACE(skin.ini);
        const Surface expected = Frame(skin.golden);
        ASSERT_FALSE(expected.empty()) << skin.golden;
        test::TempDir dir;
        const std::string out = dir.file("frame.png");
        ASSERT_EQ(RunSkinshot({"--values", skin.values, skin.ini, out}), 0);
        const Surface actual = Frame(out);
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        const Surface copied = CopiedOnlyFrame(skin, dir);
        ASSERT_EQ(copied.width, actual.width);
        ASSERT_EQ(copied.height, actual.height);
        const std::vector<bool> mask = SmoothedMask(actual, copied);
        int exact = 0;
        int smoothedPixels = 0;
        int smoothedDiffering = 0;
        std::string first;
        for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
            const bool differs = actual.pixels[i] != expected.pixels[i];
            if (mask[i]) {
                ++smoothedPixels;
                smoothedDiffering += differs ? 1 : 0;
            } else if (differs) {
                if (++exact <= 5) {
                    first += std::to_string(i % actual.width) + "," +
                             std::to_string(i / actual.width) + " ";
                }
            }
        }
        EXPECT_EQ(exact, 0) << "copied pixels differ at " << first;
        EXPECT_LE(smoothedDiffering, smoothedPixels * kSmoothedShareBound)
            << smoothedDiffering << " of " << smoothedPixels << " smoothed pixels differ";
        std::printf("%s: %d of %d smoothed pixels differ, %d copied ones\n", skin.ini.c_str(),
                    smoothedDiffering, smoothedPixels, exact);
    }
}

}  // namespace
}  // namespace ostrel
