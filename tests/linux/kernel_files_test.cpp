/*
 * Exercises path building, file and attribute reads, link reads and folder listings below a chosen
 * root. A path starts from its root and is extended with Add, and the finished path is then handed
 * to a reader. The later tests keep one reader open while the files change beneath it, so content
 * left over from an earlier read would show.
 */
#include "platform/linux/kernel_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(KernelFiles, PathsJoinUnderTheRoot) {
    const struct {
        std::string_view root, part, expected;
    } cases[] = {{"/", "proc/stat", "/proc/stat"},
                 {"/tmp/tree/", "/proc/stat", "/tmp/tree/proc/stat"},
                 {"", "sys", "/sys"}};
    // Whether one side, both or neither brings a slash, the join has exactly one.
    for (const auto& c : cases) {
        KernelPath path(c.root);
        path.Add(c.part);
        EXPECT_EQ(std::string_view(path.c_str()), c.expected);
        EXPECT_TRUE(path.valid());
    }
    KernelPath tooLong("/");
    // Linux limits a path to 4096 bytes. An overlong one is marked invalid, and reading it gives 0
    // instead of opening a shortened path.
    tooLong.Add(std::string(5000, 'x'));
    EXPECT_FALSE(tooLong.valid());
    FileText text;
    EXPECT_EQ(text.Read(tooLong), 0);
}

TEST(KernelFiles, ReadsWholeFilesAttributesAndFolders) {
    TempDir dir;
    const std::string big(10000, 'z');
    dir.write("a/big", big);
    dir.write("a/speed", " 1000\n");
    ASSERT_EQ(symlink("../devices/x", dir.file("a/link").c_str()), 0);
    FileText text;
    KernelPath bigPath(dir.path());
    bigPath.Add("a/big");
    ASSERT_EQ(text.Read(bigPath), 1);
    EXPECT_EQ(text.view(), big);

    char buffer[16];
    KernelPath speed(dir.path());
    speed.Add("a/speed");
    EXPECT_EQ(ReadAttribute(speed, buffer, sizeof buffer), "1000");
    KernelPath link(dir.path());
    link.Add("a/link");
    EXPECT_EQ(ReadLinkTarget(link, buffer, sizeof buffer), "../devices/x");
    // An ordinary file has no link target, so the result is empty.
    EXPECT_EQ(ReadLinkTarget(speed, buffer, sizeof buffer), "");

    KernelPath folder(dir.path());
    folder.Add("a");
    DirectoryReader reader(folder);
    std::vector<std::string> names;
    std::string_view name;
    while (reader.Next(name)) names.emplace_back(name);
    // Folder order is unspecified, hence the sort. The exact list also shows that "." and ".." are
    // left out.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"big", "link", "speed"}));

    KernelPath missing(dir.path());
    missing.Add("none");
    EXPECT_EQ(text.Read(missing), 0);
    EXPECT_FALSE(DirectoryReader(missing).is_open());
}

TEST(KernelFiles, KeptFilesReadFreshContentEachTime) {
    for (KernelFileKind kind : {KernelFileKind::Records, KernelFileKind::Whole}) {
        TempDir dir;
        dir.write("value", "1\n");
        KernelPath path(dir.path());
        path.Add("value");
        KernelFile file(path, kind);
        EXPECT_EQ(file.ReadAttribute(), "1");
        const std::string big(9000, 'b');  // more than the first buffer
        dir.write("value", big);
        ASSERT_EQ(file.Read(), 1);
        EXPECT_EQ(file.view(), big);
        dir.write("value", "");
        // An emptied file is still a successful read, with an empty view. A missing file gives 0,
        // as checked below.
        ASSERT_EQ(file.Read(), 1);
        EXPECT_EQ(file.view(), "");
    }
    KernelFile missing(KernelPath("/nonexistent-ostrel"));
    EXPECT_EQ(missing.Read(), 0);
    EXPECT_EQ(missing.ReadAttribute(), "");
}

TEST(KernelFiles, FolderListsAgainAfterRewind) {
    TempDir dir;
    dir.write("a/one", "");
    KernelPath folder(dir.path());
    folder.Add("a");
    DirectoryReader reader;
    ASSERT_TRUE(reader.Open(folder));
    // Listing runs the reader to its end, so it must be rewound before a second listing can show
    // anything.
    auto names = [&] {
        std::vector<std::string> listed;
        std::string_view name;
        while (reader.Next(name)) listed.emplace_back(name);
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"one"}));
    dir.write("a/two", "");
    ASSERT_TRUE(reader.Rewind());
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace ostrel::test
