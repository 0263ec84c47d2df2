/*
 * Checks how a file name written in a skin becomes a real path when case and separators differ,
 * and which names must come back as an empty string. A table of names runs against one fixed set
 * of fake files. Separate tests then cover a folder outside the tree, links, and the lookup of an
 * ini file by its setting. SkinFolderTree ties a file system to the root that bounds the search,
 * and it reads that file system at lookup time, so files added after the tree is made are still
 * found.
 */
#include "skin/skin_file_path.h"

#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"

namespace ostrel {
namespace {

struct ResolveCase {
    const char* name;
    const char* expected;  // "" when no file is found
};

class ResolveSkinFileTest : public testing::TestWithParam<ResolveCase> {
protected:
    // The paths include near misses: a.png and A.png differ only in case, images2 begins like
    // Images, and /opt/secret.png lies one level above the root. A lookup that matched too loosely
    // or climbed too far would return a wrong file here, not just nothing.
    ResolveSkinFileTest() {
        for (const char* path :
             {"/opt/skin/Blue/back.png", "/opt/skin/Blue/Images/Strip.PNG",
              "/opt/skin/Blue/images2/x.png", "/opt/skin/Red/digits.bmp", "/opt/skin/Blue/a.png",
              "/opt/skin/Blue/A.png", "/opt/secret.png"}) {
            files.files[path] = "data";
        }
    }
    test::FakeFileSystem files;
};

TEST_P(ResolveSkinFileTest, FindsTheFileInsideTheSkinFolder) {
    const ResolveCase& c = GetParam();
    const SkinFolderTree tree{files, "/opt/skin/"};
    // Names are relative to the Blue folder, but the limit is the root above it.
    // "..\\Red\\Digits.BMP" climbs to /opt/skin and comes down at Red/digits.bmp, while a second
    // ".." leaves the root and gives "".
    EXPECT_EQ(ResolveSkinFile(tree, "/opt/skin/Blue/", c.name), c.expected) << c.name;
}

// "..\\..\\skin\\Blue\\back.png" would end at a file that exists inside the tree, yet it gives ""
// because the way there passes outside the root. A folder, a name that goes on after a file, and a
// name starting with a separator or a drive give "" as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveSkinFileTest,
    testing::Values(ResolveCase{"back.png", "/opt/skin/Blue/back.png"},
                    ResolveCase{"BACK.PNG", "/opt/skin/Blue/back.png"},
                    ResolveCase{"images\\strip.png", "/opt/skin/Blue/Images/Strip.PNG"},
                    ResolveCase{"IMAGES/STRIP.png", "/opt/skin/Blue/Images/Strip.PNG"},
                    ResolveCase{".\\Images\\.\\Strip.PNG", "/opt/skin/Blue/Images/Strip.PNG"},
                    ResolveCase{"..\\Red\\Digits.BMP", "/opt/skin/Red/digits.bmp"},
                    ResolveCase{"Images\\..\\back.png", "/opt/skin/Blue/back.png"},
                    // An exact spelling wins over other spellings of the same name.
                    ResolveCase{"A.png", "/opt/skin/Blue/A.png"},
                    ResolveCase{"a.png", "/opt/skin/Blue/a.png"}, ResolveCase{"missing.png", ""},
                    ResolveCase{"back.png\\", ""}, ResolveCase{"back.png/extra", ""},
                    ResolveCase{"Images", ""}, ResolveCase{"", ""},
                    ResolveCase{"..\\..\\secret.png", ""},
                    ResolveCase{"..\\..\\skin\\Blue\\back.png", ""},
                    ResolveCase{"/opt/skin/Blue/back.png", ""}, ResolveCase{"\\back.png", ""},
                    ResolveCase{"C:\\skin\\Blue\\back.png", ""}));

TEST(ResolveSkinFile, FolderOutsideTheTreeNamesNothing) {
    test::FakeFileSystem files;
    files.files["/elsewhere/back.png"] = "data";
    const SkinFolderTree tree{files, "/opt/skin"};
    // The file is there, so the empty result comes from the folder not lying under the root.
    EXPECT_EQ(ResolveSkinFile(tree, "/elsewhere/", "back.png"), "");
    files.files["/opt/skin/Blue/back.png"] = "data";
    // A root given without its separator still works.
    EXPECT_EQ(ResolveSkinFile(tree, "/opt/skin/Blue/", "back.png"), "/opt/skin/Blue/back.png");
}

// Links are judged by where they lead: inside the skin's folder or the tree they
// are files like any other, out of both they are missing files.
TEST(LocateSkinFile, LinksCountOnlyWhenTheyLeadInsideTheFolderOrTheTree) {
    test::FakeFileSystem files;
    for (const char* path : {"/opt/skin/Blue/back.png", "/opt/skin/Red/digits.bmp",
                             "/opt/skin/Blue/out.png", "/opt/skin/Blue/red.png",
                             "/opt/skin/Blue/same.png", "/opt/skin/Blue/loop.png",
                             "/etc/secret.png", "/home/u/Mine/face.png",
                             // The fake finds a file through a link only where it is registered.
                             "/opt/skin/Mine/face.png"}) {
        files.files[path] = "data";
    }
    // The link paths are entered as files too, so an empty result for out.png comes from where its
    // link leads and not from a missing entry.
    files.links["/opt/skin/Blue/out.png"] = "/etc/secret.png";
    files.links["/opt/skin/Blue/red.png"] = "/opt/skin/Red/digits.bmp";
    files.links["/opt/skin/Blue/same.png"] = "/opt/skin/Blue/back.png";
    // A link to itself has no final target and must end as a missing file, not in an endless walk.
    files.links["/opt/skin/Blue/loop.png"] = "/opt/skin/Blue/loop.png";
    files.links["/opt/skin/Mine"] = "/home/u/Mine";
    const SkinFolderTree tree{files, "/opt/skin/"};
    const struct {
        const char* folder;
        const char* name;
        const char* resolved;  // "" when it counts as missing
    } cases[] = {
        {"/opt/skin/Blue/", "back.png", "/opt/skin/Blue/back.png"},
        {"/opt/skin/Blue/", "out.png", ""},
        {"/opt/skin/Blue/", "OUT.PNG", ""},
        {"/opt/skin/Blue/", "red.png", "/opt/skin/Red/digits.bmp"},
        {"/opt/skin/Blue/", "same.png", "/opt/skin/Blue/back.png"},
        {"/opt/skin/Blue/", "loop.png", ""},
        // A skin folder that is a link keeps its own files.
        {"/opt/skin/Mine/", "face.png", "/home/u/Mine/face.png"},
        // but another skin cannot reach through it.
        {"/opt/skin/Blue/", "..\\Mine\\face.png", ""},
    };
    for (const auto& c : cases) {
        const LocatedSkinFile found = LocateSkinFile(tree, c.folder, c.name);
        EXPECT_EQ(found.resolved, c.resolved) << c.folder << c.name;
        // path and resolved are filled or empty together, so a caller may test either one.
        EXPECT_EQ(found.path.empty(), found.resolved.empty()) << c.name;
        // ResolveSkinFile has to agree with path, not with the link target in resolved.
        EXPECT_EQ(ResolveSkinFile(tree, c.folder, c.name), found.path) << c.name;
    }
}

TEST(FindSkinIniInTree, TheSkinsOwnFolderMayBeALinkButTheFileMayNotLeadOut) {
    test::FakeFileSystem files;
    for (const char* path : {"/home/u/Mine/skin.ini", "/etc/evil.ini", "/opt/skin/Blue/skin.ini",
                             "/opt/skin/Blue/evil.ini", "/opt/skin/Mine/skin.ini"}) {
        files.files[path] = "data";
    }
    files.links["/opt/skin/Mine"] = "/home/u/Mine";
    files.links["/opt/skin/Blue/evil.ini"] = "/etc/evil.ini";
    const SkinFolderTree tree{files, "/opt/skin/"};
    // The result keeps the spelling under the tree and is not replaced by the /home/u/Mine target,
    // so it still starts with the root.
    EXPECT_EQ(FindSkinIniInTree(tree, "Mine/skin.ini"), "/opt/skin/Mine/skin.ini");
    EXPECT_EQ(FindSkinIniInTree(tree, "blue\\SKIN.ini"), "/opt/skin/Blue/skin.ini");
    EXPECT_EQ(FindSkinIniInTree(tree, "Blue/evil.ini"), "");
}

}  // namespace
}  // namespace ostrel
