#include "platform/linux/autostart_entry.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

std::string ValueOf(const std::string& text, const std::string& key) {
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "<missing>";
    const size_t start = at + key.size() + 2;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(DesktopEntryText, QuotesAndEscapesTheProgramPath) {
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/opt/ostrel/ostrel-monitor", "\"/opt/ostrel/ostrel-monitor\""},
        {"/home/u/My Apps/ostrel", "\"/home/u/My Apps/ostrel\""},
        {"/x/100%/o", "\"/x/100%%/o\""},
        {"/x/$HOME/`a`/\"q\"", "\"/x/\\\\$HOME/\\\\`a\\\\`/\\\\\"q\\\\\"\""},
        {"/x/back\\slash", "\"/x/back\\\\\\\\slash\""},
    };
    for (const auto& c : cases) {
        const std::string text = DesktopEntryText({c.program, "/opt/ostrel/", "Ostrel Monitor"});
        EXPECT_EQ(ValueOf(text, "Exec"), c.exec) << c.program;
    }
}

TEST(DesktopEntryText, IsAnApplicationEntryWithNameAndFolder) {
    const std::string text = DesktopEntryText({"/o/m", "/o/\tdir\n", "Ostrel Monitor"});
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_EQ(ValueOf(text, "Type"), "Application");
    EXPECT_EQ(ValueOf(text, "Name"), "Ostrel Monitor");
    EXPECT_EQ(ValueOf(text, "Path"), "/o/\\tdir\\n");
    EXPECT_EQ(ValueOf(text, "Terminal"), "false");
}

TEST(WriteDesktopEntry, CreatesTheFolderAndOverwrites) {
    test::TempDir dir;
    const std::string path = dir.file("config/autostart/Ostrel Monitor.desktop");
    ASSERT_EQ(WriteDesktopEntry(path, {"/old/m", "/old/", "Ostrel Monitor"}), 1);
    ASSERT_EQ(WriteDesktopEntry(path, {"/new/m", "/new/", "Ostrel Monitor"}), 1);
    EXPECT_EQ(test::ReadWholeFile(path), DesktopEntryText({"/new/m", "/new/", "Ostrel Monitor"}));
    EXPECT_FALSE(PathExists(path + ".new"));
    EXPECT_EQ(WriteDesktopEntry("", {"/new/m", "/new/", "x"}), 0);
    EXPECT_EQ(WriteDesktopEntry(path, {"", "/new/", "x"}), 0);
}

TEST(WriteDesktopEntry, FailsWhereTheFolderCannotBeMade) {
    test::TempDir dir;
    const std::string blocker = dir.write("file", "not a folder");
    EXPECT_EQ(WriteDesktopEntry(blocker + "/autostart/e.desktop", {"/m", "/", "x"}), 0);
}

TEST(RemoveFile, SucceedsWhenTheFileIsGone) {
    test::TempDir dir;
    const std::string path = dir.write("e.desktop", "x");
    EXPECT_EQ(RemoveFile(path), 1);
    EXPECT_FALSE(PathExists(path));
    EXPECT_EQ(RemoveFile(path), 1);
    EXPECT_EQ(RemoveFile(""), 0);
    EXPECT_EQ(RemoveFile(dir.path()), 0);  // a folder is not removed
    EXPECT_TRUE(PathExists(dir.path()));
}

}  // namespace
}  // namespace ostrel
