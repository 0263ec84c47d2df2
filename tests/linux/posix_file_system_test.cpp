#include "platform/linux/posix_file_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(PosixFileSystem, ReadFileHonoursTheCap) {
    const struct {
        const char* content;  // null: no file
        std::size_t cap;
        FileReadStatus status;
        std::string bytes;
    } cases[] = {
        {"", 10, FileReadStatus::Complete, ""},
        {"abc", 3, FileReadStatus::Complete, "abc"},
        {"abcd", 3, FileReadStatus::Truncated, "abc"},
        {"abcd", 0, FileReadStatus::Truncated, ""},
        {nullptr, 10, FileReadStatus::Failed, ""},
    };
    PosixFileSystem files;
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file("f.txt");
        if (c.content) dir.write("f.txt", c.content);
        std::string bytes = "stale";
        EXPECT_EQ(files.ReadFile(path, c.cap, bytes), c.status) << path;
        EXPECT_EQ(bytes, c.bytes);
    }
    TempDir dir;
    std::string bytes;
    EXPECT_EQ(files.ReadFile(dir.path(), 10, bytes), FileReadStatus::Failed);
}

TEST(PosixFileSystem, ReadsALargeFileWhole) {
    TempDir dir;
    std::string content;
    for (int i = 0; i < 100000; ++i) content += static_cast<char>('a' + i % 26);
    const std::string path = dir.write("big.txt", content);
    PosixFileSystem files;
    std::string bytes;
    EXPECT_EQ(files.ReadFile(path, content.size(), bytes), FileReadStatus::Complete);
    EXPECT_EQ(bytes, content);
}

TEST(PosixFileSystem, AtomicWriteCreatesAndReplaces) {
    TempDir dir;
    PosixFileSystem files;
    const std::string path = dir.file("settings.ini");
    ASSERT_EQ(files.WriteFileAtomic(path, "first\n"), 1);
    EXPECT_EQ(ReadWholeFile(path), "first\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(files.WriteFileAtomic(path, "second\n"), 1);
    EXPECT_EQ(ReadWholeFile(path), "second\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"settings.ini"});
}

// The file-size limit makes the write fail half-way, as a full disk would, and it
// does so even for root, for whom permissions are no obstacle.
TEST(PosixFileSystem, FailedWriteLeavesTheOldFile) {
    TempDir dir;
    PosixFileSystem files;
    const std::string path = dir.write("settings.ini", "[Generic]\nWinPosX=10\n");
    const std::string bigger(4096, 'x');

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = files.WriteFileAtomic(path, bigger);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadWholeFile(path), "[Generic]\nWinPosX=10\n");
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"settings.ini"});
}

TEST(PosixFileSystem, WriteFailsWhereNoFileCanBe) {
    TempDir dir;
    PosixFileSystem files;
    fs::create_directory(dir.file("taken"));
    dir.write("taken/inner.txt", "kept");
    EXPECT_EQ(files.WriteFileAtomic(dir.file("missing/settings.ini"), "x"), 0);
    EXPECT_EQ(files.WriteFileAtomic(dir.file("taken"), "x"), 0);
    EXPECT_EQ(ReadWholeFile(dir.file("taken/inner.txt")), "kept");
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"taken"});
}

TEST(PosixFileSystem, CreateFoldersAndFileExists) {
    TempDir dir;
    PosixFileSystem files;
    dir.write("plain.txt", "x");
    const struct {
        std::string path;
        int created;
    } folders[] = {
        {dir.file("a/b/c"), 1},
        {dir.file("a/b"), 1},
        {dir.file("a/b/c/"), 1},
        {dir.file("plain.txt/sub"), 0},
        {"", 0},
    };
    for (const auto& c : folders) {
        EXPECT_EQ(files.CreateFolders(c.path), c.created) << c.path;
        if (c.created) {
            EXPECT_TRUE(fs::is_directory(c.path)) << c.path;
        }
    }
    EXPECT_EQ(files.FileExists(dir.file("plain.txt")), 1);
    EXPECT_EQ(files.FileExists(dir.file("a/b")), 0);
    EXPECT_EQ(files.FileExists(dir.file("nothing")), 0);
}

TEST(PosixFileSystem, ListFolderGivesSortedEntryNames) {
    TempDir dir;
    PosixFileSystem files;
    dir.write("skin/b.png", "x");
    dir.write("skin/A.PNG", "x");
    dir.write("skin/Images/strip.png", "x");
    std::vector<std::string> names = {"stale"};
    EXPECT_EQ(files.ListFolder(dir.file("skin"), names), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"A.PNG", "Images", "b.png"}));
    EXPECT_EQ(files.ListFolder(dir.file("skin/"), names), 1);
    EXPECT_EQ(names.size(), 3u);
    for (const std::string& notAFolder : {dir.file("skin/b.png"), dir.file("none"), std::string()}) {
        EXPECT_EQ(files.ListFolder(notAFolder, names), 0) << notAFolder;
        EXPECT_TRUE(names.empty());
    }
}

TEST(PosixFileSystem, FolderExistsOnlyForFolders) {
    TempDir dir;
    PosixFileSystem files;
    dir.write("skin/Blue/skin.ini", "x");
    const struct {
        std::string path;
        int folder;
        int file;
    } cases[] = {
        {dir.file("skin"), 1, 0},
        {dir.file("skin/Blue/"), 1, 0},
        {dir.file("skin/Blue/skin.ini"), 0, 1},
        {dir.file("skin/Red"), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.FolderExists(c.path), c.folder) << c.path;
        EXPECT_EQ(files.FileExists(c.path), c.file) << c.path;
    }
}

}  // namespace
}  // namespace ostrel::test
