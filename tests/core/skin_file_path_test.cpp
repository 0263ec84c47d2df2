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
    EXPECT_EQ(ResolveSkinFile(tree, "/opt/skin/Blue/", c.name), c.expected) << c.name;
}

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
    EXPECT_EQ(ResolveSkinFile(tree, "/elsewhere/", "back.png"), "");
    files.files["/opt/skin/Blue/back.png"] = "data";
    // A root given without its separator still works.
    EXPECT_EQ(ResolveSkinFile(tree, "/opt/skin/Blue/", "back.png"), "/opt/skin/Blue/back.png");
}

}  // namespace
}  // namespace ostrel
