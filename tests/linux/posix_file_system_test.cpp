/*
 * Runs a PosixFileSystem against real files, links and a FIFO, mostly inside a TempDir made fresh
 * for the test or case. Queries answer 1 or 0 while ReadFile answers with a status, and what a
 * call hands back goes into an argument of the caller. Several tests fill that argument with old
 * data first, since a failed call has to empty it as well. The write tests then look at the disk
 * itself: the content, the mode, and the names in the folder, where a leftover temporary file
 * would show.
 */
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

// Gives the names directly inside folder, unsorted: directory_iterator promises no order, so the
// callers here compare against lists of a single name.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The cap is inclusive: 3 bytes under a cap of 3 are Complete, while a fourth byte makes the read
// Truncated and leaves the first 3. With a cap of 0, a file with content is still told apart from
// an empty one by its status.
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
        // Old content shows that ReadFile replaces the string rather than appending to it, and
        // empties it when the file is missing.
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
    // The pattern repeats after 26 bytes, which does not divide a power-of-two block: a 4096-byte
    // block starts 14 letters further on than the one before. A block read twice or put in the
    // wrong place would therefore spoil the comparison.
    for (int i = 0; i < 100000; ++i) content += static_cast<char>('a' + i % 26);
    const std::string path = dir.write("big.txt", content);
    PosixFileSystem files;
    std::string bytes;
    EXPECT_EQ(files.ReadFile(path, content.size(), bytes), FileReadStatus::Complete);
    EXPECT_EQ(bytes, content);
}

// A FIFO, a device or a folder read as a file fails at once: nothing waits for a
// writer that never comes.
TEST(PosixFileSystem, ReadsOnlyRegularFilesAndNeverWaits) {
    TempDir dir;
    PosixFileSystem files;
    const std::string fifo = dir.file("skin.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link passes for a plain name until it is followed, so the check for a regular file has
    // to be made on what it leads to.
    fs::create_symlink(fifo, dir.file("link.ini"));
    fs::create_directory(dir.file("folder.ini"));
    for (const std::string& path :
         {fifo, dir.file("link.ini"), dir.file("folder.ini"), std::string("/dev/zero")}) {
        std::string bytes = "old";
        EXPECT_EQ(files.ReadFile(path, 100, bytes), FileReadStatus::Failed) << path;
        EXPECT_EQ(bytes, "") << path;
        // FileExists agrees with ReadFile here: a path that exists but is no regular file counts
        // as no file.
        EXPECT_EQ(files.FileExists(path), 0) << path;
    }
}

TEST(PosixFileSystem, ResolvePathFollowsLinks) {
    TempDir dir;
    PosixFileSystem files;
    const std::string real = dir.write("real/a.png", "x");
    fs::create_directory_symlink(dir.file("real"), dir.file("linked"));
    // The target of a relative link is read from the folder the link is in. At this place ../real
    // points outside the TempDir, and creating the link does not check that.
    fs::create_symlink("../real/a.png", dir.file("linked2"));
    std::string resolved;
    // The expected path is made canonical too, because the temporary folder may itself be reached
    // through a link.
    const std::string expected = fs::canonical(real).string();
    ASSERT_EQ(files.ResolvePath(dir.file("linked/./a.png"), resolved), 1);
    EXPECT_EQ(resolved, expected);
    fs::create_directory(dir.file("sub"));
    // Renaming moves the link and not its target, and the stored text stays the same. From sub,
    // ../real/a.png now leads to the real file.
    fs::rename(dir.file("linked2"), dir.file("sub/linked2"));
    ASSERT_EQ(files.ResolvePath(dir.file("sub/linked2"), resolved), 1);
    EXPECT_EQ(resolved, expected);
    EXPECT_EQ(files.ResolvePath(dir.file("missing"), resolved), 0);
    EXPECT_EQ(resolved, "");
}

// A settings file kept as a link (to a dotfiles folder, say) stays a link: the
// file it leads to takes the new content, atomically, beside itself.
TEST(PosixFileSystem, AtomicWriteThroughALinkReplacesItsTarget) {
    TempDir dir;
    PosixFileSystem files;
    const std::string target = dir.write("dotfiles/ostrel.ini", "old\n");
    fs::create_directories(dir.file("config"));
    const std::string link = dir.file("config/ostrel.ini");
    fs::create_symlink("../dotfiles/ostrel.ini", link);
    const std::string chained = dir.file("config/chained.ini");
    // Two links in a row, chained.ini to ostrel.ini to the target: following only the first would
    // replace the second link with a plain file.
    fs::create_symlink(link, chained);
    ASSERT_EQ(files.WriteFileAtomic(chained, "new\n"), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chained));
    EXPECT_EQ(ReadWholeFile(target), "new\n");
    EXPECT_EQ(NamesIn(dir.file("dotfiles")), std::vector<std::string>{"ostrel.ini"});
    // A link whose target is not there yet creates it.
    const std::string dangling = dir.file("config/fresh.ini");
    fs::create_symlink(dir.file("dotfiles/fresh.ini"), dangling);
    ASSERT_EQ(files.WriteFileAtomic(dangling, "made\n"), 1);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadWholeFile(dir.file("dotfiles/fresh.ini")), "made\n");
}

TEST(PosixFileSystem, AtomicWriteCreatesAndReplaces) {
    TempDir dir;
    PosixFileSystem files;
    const std::string path = dir.file("settings.ini");
    ASSERT_EQ(files.WriteFileAtomic(path, "first\n"), 1);
    EXPECT_EQ(ReadWholeFile(path), "first\n");
    // 0640 is set by chmod, which the umask does not touch. A replacement that swaps in a new file
    // brings that file's own mode along, so the old mode has to be carried over to survive the
    // second write.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(files.WriteFileAtomic(path, "second\n"), 1);
    EXPECT_EQ(ReadWholeFile(path), "second\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds and keeps the permission and
    // special bits.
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
    // By default SIGXFSZ ends the process. Once it is ignored, the write over the limit returns an
    // error that WriteFileAtomic can report.
    const auto savedHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
    // raise the soft one again afterwards.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the handler are back. Both hold for
    // the whole process, so they would also affect test output written to a file, and the tests
    // that follow.
    const int result = files.WriteFileAtomic(path, bigger);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadWholeFile(path), "[Generic]\nWinPosX=10\n");
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"settings.ini"});
}

// WriteFileAtomic does not create a missing parent folder, and does not put a file in the place of
// a folder. The file inside taken shows that the folder was left alone.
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

// CreateFolders succeeds when the folder is already there, with or without a slash at the end. The
// first case makes a/b/c, so the next two meet existing folders; a plain file in the middle of the
// path or an empty path gives 0.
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
    // The order is by byte value, so capitals come before small letters: Images stands ahead of
    // b.png. Subfolders are listed by name beside the files, and their contents are not.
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
