#include "platform/linux/user_folders.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ConfigHomeFrom, FollowsTheXdgBaseDirectoryRule) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/config", "/home/u", "/x/config"},
        {"/x/config/", "/home/u", "/x/config"},
        {"relative/config", "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {nullptr, "/home/u/", "/home/u/.config"},
        {nullptr, "/", "/.config"},
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigHomeFrom(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(null)") << " " << (c.home ? c.home : "(null)");
    }
}

TEST(DataHomeFrom, FollowsTheXdgBaseDirectoryRule) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/data/", "/home/u", "/x/data"},
        {"relative/data", "/home/u", "/home/u/.local/share"},
        {nullptr, "/home/u/", "/home/u/.local/share"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataHomeFrom(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(null)") << " " << (c.home ? c.home : "(null)");
    }
}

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
    EXPECT_NE(path.find("ostrel_linux_tests"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
