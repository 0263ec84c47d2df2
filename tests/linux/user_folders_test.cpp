/*
 * Checks how the Linux folders are worked out from environment values and from the path of the
 * executable. The functions take these values as arguments, so the cases need not change the
 * environment of the test process; only RunningExecutablePath asks the system itself. Apart from
 * FolderOf, the expected folders carry no trailing slash.
 */
#include "platform/linux/user_folders.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// An absolute XDG value wins. A relative, empty or null one falls back to the usual folder below
// the home folder, and if that is null or relative too, the result is empty.
TEST(BaseFolders, FollowTheXdgBaseDirectoryRule) {
    using Rule = std::string (*)(const char*, const char*);
    // Trailing slashes are removed before joining, so a home of "/" gives "/.config" and not
    // "//.config".
    const struct {
        Rule rule;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {ConfigHomeFrom, "/x/config", "/home/u", "/x/config"},
        {ConfigHomeFrom, "/x/config/", "/home/u", "/x/config"},
        {ConfigHomeFrom, "relative/config", "/home/u", "/home/u/.config"},
        {ConfigHomeFrom, "", "/home/u", "/home/u/.config"},
        {ConfigHomeFrom, nullptr, "/home/u/", "/home/u/.config"},
        {ConfigHomeFrom, nullptr, "/", "/.config"},
        {ConfigHomeFrom, nullptr, nullptr, ""},
        {ConfigHomeFrom, nullptr, "not/absolute", ""},
        {DataHomeFrom, "/x/data/", "/home/u", "/x/data"},
        {DataHomeFrom, "relative/data", "/home/u", "/home/u/.local/share"},
        {DataHomeFrom, nullptr, "/home/u/", "/home/u/.local/share"},
        {DataHomeFrom, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Null is replaced in the message because streaming a null char pointer is undefined.
        EXPECT_EQ(c.rule(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(null)") << " " << (c.home ? c.home : "(null)");
    }
}

using Folders = std::vector<std::string>;

// The value is split at colons. "relative:/b::" keeps only /b, since relative and empty entries
// are skipped, and the standard pair is used when nothing is left.
TEST(DataDirsFrom, TakesTheAbsoluteEntriesInOrderElseTheDefault) {
    const Folders standard{"/usr/local/share", "/usr/share"};
    const struct {
        const char* value;
        Folders expected;
    } cases[] = {
        {nullptr, standard},
        {"", standard},
        {"/opt/x/share", {"/opt/x/share"}},
        {"/a/:/b//:/c", {"/a", "/b", "/c"}},
        {"relative:/b::", {"/b"}},
        {"relative:also/relative", standard},
        {":", standard},
    };
    for (const auto& c : cases) EXPECT_EQ(DataDirsFrom(c.value), c.expected) << (c.value ? c.value : "(null)");
}

// The prefix is what stands before /bin/ in the path: /opt/ostrel/bin/ostrel-monitor gives
// /opt/ostrel, and its share folder goes to the end of the list. A folder already listed is not
// added twice, and /bin itself adds nothing.
TEST(SharedDataFoldersFor, AddsTheShareFolderOfTheExecutablesPrefix) {
    const struct {
        const char* dataDirs;
        const char* executable;
        Folders expected;
    } cases[] = {
        // An installed command: its prefix is already among the defaults.
        {nullptr, "/usr/bin/ostrel-monitor", {"/usr/local/share", "/usr/share"}},
        // Installed below another prefix: that prefix's data is looked for last.
        {nullptr, "/opt/ostrel/bin/ostrel-monitor", {"/usr/local/share", "/usr/share", "/opt/ostrel/share"}},
        {"/x", "/home/u/.local/bin/ostrel-monitor", {"/x", "/home/u/.local/share"}},
        // Not in a bin folder (a build tree, a copied program): nothing is guessed.
        {"/x", "/home/u/src/build/release/ostrel-monitor", {"/x"}},
        {"/x", "/bin/ostrel-monitor", {"/x"}},
        {"/x", "", {"/x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SharedDataFoldersFor(c.dataDirs, c.executable), c.expected) << c.executable;
    }
}

// The result can be put straight before a file name. A bare name gives an empty string, so the
// joined path stays relative, and a path that ends in a slash comes back whole.
TEST(FolderOf, KeepsTheTrailingSeparator) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/opt/ostrel/ostrel-monitor", "/opt/ostrel/"},
        {"/ostrel-monitor", "/"},
        {"ostrel-monitor", ""},
        {"/opt/ostrel/", "/opt/ostrel/"},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOf(c.path), c.expected) << c.path;
}

TEST(RunningExecutablePath, NamesThisTestProgram) {
    const std::string path = RunningExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // Looks only for the program's name, as the build folder can be anywhere; renaming the test
    // program means changing this text.
    EXPECT_NE(path.find("ostrel_linux_tests"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
