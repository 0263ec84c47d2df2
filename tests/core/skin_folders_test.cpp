/*
 * Checks which folders are taken for the program's skins and the user's skins, given the
 * executable's folder, a list of shared folders and the user's data folder. The program folder is
 * the first place in that order where the layouts put a Default skin, and it falls back to the one
 * beside the executable. The result then feeds FindSkinFile, which looks up a skin setting in it.
 */
#include "skin/skin_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "skin/skin_file_path.h"

namespace ostrel {
namespace {

const std::vector<std::string> kShared{"/usr/local/share", "/usr/share"};
constexpr const char* kUserData = "/home/u/.local/share";

struct Layout {
    const char* name;
    std::vector<std::string> skinFiles;  // the Default skin of each install there is
    std::string expectedProgram;
};

TEST(LocateSkinFolders, FindsTheProgramsSkinsWhereTheyAreInstalled) {
    const Layout layouts[] = {
        {"build tree", {"/src/build/bin/skin/Default/skin.ini"}, "/src/build/bin/skin/"},
        // Beside the executable wins: a build tree runs with the skins it built.
        {"build tree and system install",
         {"/src/build/bin/skin/Default/skin.ini", "/usr/share/ostrel-monitor/skin/Default/skin.ini"},
         "/src/build/bin/skin/"},
        {"system install", {"/usr/share/ostrel-monitor/skin/Default/skin.ini"},
         "/usr/share/ostrel-monitor/skin/"},
        // The shared folders are asked in their order.
        {"local and system install",
         {"/usr/share/ostrel-monitor/skin/Default/skin.ini",
          "/usr/local/share/ostrel-monitor/skin/Default/skin.ini"},
         "/usr/local/share/ostrel-monitor/skin/"},
        // The user's own skin folder is no program folder, whatever it holds.
        {"only user skins", {"/home/u/.local/share/Ostrel Monitor/skin/Mine/skin.ini"},
         "/src/build/bin/skin/"},
        {"nothing installed", {}, "/src/build/bin/skin/"},
    };
    for (const Layout& layout : layouts) {
        // Each layout gets its own empty file system, so an install from one row cannot decide the
        // next.
        test::FakeFileSystem files;
        for (const std::string& path : layout.skinFiles) files.files[path] = "[Information]\n";
        const SkinFolders folders = LocateSkinFolders(files, "/src/build/bin/", kShared, kUserData);
        EXPECT_EQ(folders.program, layout.expectedProgram) << layout.name;
        // The user folder is built from the data folder alone and is returned even when no such
        // folder exists.
        EXPECT_EQ(folders.user, "/home/u/.local/share/Ostrel Monitor/skin/") << layout.name;
    }
}

TEST(LocateSkinFolders, KeepsTheSkinSettingRelativeToTheFolderFound) {
    test::FakeFileSystem files;
    files.files["/usr/share/ostrel-monitor/skin/Default/skin.ini"] = "[Information]\n";
    const SkinFolders folders = LocateSkinFolders(files, "/usr/bin/", kShared, kUserData);
    FoundSkinFile found;
    // Nothing lies beside /usr/bin/, so the shared folder is used. Taking root off the front of
    // path leaves "Default/skin.ini" again, so the stored setting does not depend on where the
    // skins are installed.
    ASSERT_EQ(FindSkinFile(files, folders, "Default/skin.ini", found), 1);
    EXPECT_EQ(found.path, "/usr/share/ostrel-monitor/skin/Default/skin.ini");
    EXPECT_EQ(found.root, "/usr/share/ostrel-monitor/skin/");
}

TEST(LocateSkinFolders, SkipsASharedFolderTooLongForThePathLimit) {
    test::FakeFileSystem files;
    // With its leading slash this is already one character longer than the capacity before the
    // skin path is added. The file is registered there all the same, so only the length can rule
    // the folder out.
    const std::string deep = "/" + std::string(kSkinPathCapacity, 'd');
    files.files[deep + "/ostrel-monitor/skin/Default/skin.ini"] = "";
    files.files["/usr/share/ostrel-monitor/skin/Default/skin.ini"] = "";
    const SkinFolders folders = LocateSkinFolders(files, "/usr/bin/", {deep, "/usr/share"}, "");
    EXPECT_EQ(folders.program, "/usr/share/ostrel-monitor/skin/");
    // An empty data folder gives an empty user folder, not a path that starts at the file system's
    // root.
    EXPECT_EQ(folders.user, "");
}

}  // namespace
}  // namespace ostrel
