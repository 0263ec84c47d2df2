#include "shell/skin_change_target.h"

#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"
#include "shell/app_settings.h"

namespace ostrel {
namespace {

struct TargetCase {
    const char* skin;    // the setting before the click
    const char* target;  // the button's Skin key
    const char* expected;
};

class SkinChangeTargetTest : public testing::TestWithParam<TargetCase> {
protected:
    SkinChangeTargetTest() {
        for (const char* path : {"/opt/skin/Default/skin.ini", "/opt/skin/Default/Blue/skin.ini",
                                 "/opt/skin/Default/Night.ini", "/opt/skin/Green/skin.ini",
                                 "/opt/skin/Set/Red/skin.ini", "/opt/skin/Set/Red/Dark/Skin.INI",
                                 "/home/u/skin/Mine/skin.ini", "/home/u/skin/Mine/Night/skin.ini",
                                 "/home/u/skin/Default/Gold/skin.ini"}) {
            files.files[path] = "[Background]";
        }
    }
    test::FakeFileSystem files;
    const SkinFolders folders{"/opt/skin/", "/home/u/skin/"};
};

TEST_P(SkinChangeTargetTest, LooksInsideTheCurrentFolderThenBesideIt) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(SkinChangeTarget(files, folders, c.skin, c.target), c.expected)
        << c.skin << " + " << c.target;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinChangeTargetTest,
    testing::Values(
        // A skin inside the current one's folder wins.
        TargetCase{"Default/skin.ini", "Blue", "Default/Blue/skin.ini"},
        // Looked up as skins are, ignoring case; the setting keeps the button's spelling.
        TargetCase{"Default/skin.ini", "BLUE", "Default/BLUE/skin.ini"},
        TargetCase{"Set/Red/skin.ini", "dark", "Set/Red/dark/skin.ini"},
        // Not there: the sibling of the current folder, taken without looking.
        TargetCase{"Default/skin.ini", "Green", "Green/skin.ini"},
        TargetCase{"Default/skin.ini", "Nowhere", "Nowhere/skin.ini"},
        TargetCase{"Set/Red/skin.ini", "Blue", "Set/Blue/skin.ini"},
        TargetCase{"Default/Blue/skin.ini", "Blue", "Default/Blue/skin.ini"},
        // A target ending in .ini, in any case, names the file itself.
        TargetCase{"Default/skin.ini", "Night.ini", "Default/Night.ini"},
        TargetCase{"Default/skin.ini", "Night.INI", "Default/Night.INI"},
        TargetCase{"Default/Blue/skin.ini", "Night.ini", "Default/Night.ini"},
        // Skins write the backslash; the setting gets the platform's separator.
        TargetCase{"Default\\skin.ini", "..\\Green", "Default/../Green/skin.ini"},
        TargetCase{"Default/skin.ini", "Set\\Red", "Set/Red/skin.ini"},
        // Either skin folder may hold the skins; the setting names them alike.
        TargetCase{"Mine/skin.ini", "Night", "Mine/Night/skin.ini"},
        TargetCase{"Default/skin.ini", "Gold", "Default/Gold/skin.ini"},
        TargetCase{"Default/skin.ini", "Mine", "Mine/skin.ini"},
        TargetCase{"Mine/Night/skin.ini", "Green", "Mine/Green/skin.ini"},
        // A setting without a folder has only the skin folder itself to look in.
        TargetCase{"skin.ini", "Green", "Green/skin.ini"},
        TargetCase{"skin.ini", "Absent", "Absent/skin.ini"}));

TEST(SkinChangeTarget, CutsAnOverlongTargetToFitTheSetting) {
    test::FakeFileSystem files;
    const SkinFolders folders{"/opt/skin/", ""};
    const std::string target(300, 'x');
    const std::string setting = SkinChangeTarget(files, folders, "Default/skin.ini", target);
    EXPECT_EQ(setting.size(), kSkinSettingMaxBytes);
    EXPECT_EQ(setting.find_first_not_of('x'), std::string::npos);
}

}  // namespace
}  // namespace ostrel
