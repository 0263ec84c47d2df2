/*
 * Exercises Win32FileSystem against real files in temporary folders, with Japanese names in UTF-8
 * so that the conversion to wide paths is part of most checks. A test usually builds its folder
 * through TempDir, calls one method, and then looks at the result through a second route such as
 * ReadWholeFile or ListFolder. Output strings and lists often start with stale content, because a
 * failing call must clear them and a successful one must replace them. No state passes from one
 * test to the next.
 */
#include "platform/win32/win32_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// 日本語 and a folder named スキン: names a Japanese user's skins have.
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
const std::string kSkinFolder = "\xE3\x82\xB9\xE3\x82\xAD\xE3\x83\xB3";

// The cap is a limit on bytes, not characters. Content exactly as long as the cap is Complete, as
// with the 4 bytes of "a\r\nb" and a cap of 4, while "abcd" with a cap of 3 gives Truncated and
// "abc". An empty file is Complete, which keeps it apart from a missing one.
TEST(Win32FileSystem, ReadFileHonoursTheCap) {
    const struct {
        const char* content;  // null: no file
        std::size_t cap;
        FileReadStatus status;
        std::string bytes;
    } cases[] = {
        {"", 10, FileReadStatus::Complete, ""},
        {"a\r\nb", 4, FileReadStatus::Complete, "a\r\nb"},  // no newline translation
        {"abcd", 3, FileReadStatus::Truncated, "abc"},
        {"abcd", 0, FileReadStatus::Truncated, ""},
        {nullptr, 10, FileReadStatus::Failed, ""},
    };
    Win32FileSystem files;
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file(kJapanese + ".ini");
        // With null content nothing is written, so the path names a file that does not exist.
        if (c.content) dir.write(kJapanese + ".ini", c.content);
        // Starts non-empty so that the Failed and empty cases prove that ReadFile clears the
        // output rather than appending to it or leaving it.
        std::string bytes = "stale";
        EXPECT_EQ(files.ReadFile(path, c.cap, bytes), c.status) << path;
        EXPECT_EQ(bytes, c.bytes);
    }
    TempDir dir;
    std::string bytes;
    // A folder exists but has no bytes to read, so it must report Failed and not an empty
    // Complete.
    EXPECT_EQ(files.ReadFile(dir.path(), 10, bytes), FileReadStatus::Failed);
}

TEST(Win32FileSystem, TakesEitherSeparator) {
    TempDir dir;
    dir.write(kSkinFolder + "/Default/skin.ini", "[Skin]\n");
    Win32FileSystem files;
    // The loop variable is a std::string, not a const char*, so that the + chain below joins
    // strings.
    for (const std::string separator : {"/", "\\"}) {
        const std::string path = dir.path() + separator + kSkinFolder + separator + "Default" +
                                 separator + "skin.ini";
        std::string bytes;
        EXPECT_EQ(files.ReadFile(path, 100, bytes), FileReadStatus::Complete) << path;
        EXPECT_EQ(bytes, "[Skin]\n");
        EXPECT_EQ(files.FileExists(path), 1);
    }
}

TEST(Win32FileSystem, ReadsAFileAnotherProgramHoldsOpenForWriting) {
    TempDir dir;
    const std::string path = dir.write("skin.ini", "held");
    // The handle has write access and stays open during the read. An open that does not itself
    // share writing would meet a sharing violation here, whatever this handle allows.
    const HANDLE editor = CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(editor, INVALID_HANDLE_VALUE);
    Win32FileSystem files;
    std::string bytes;
    EXPECT_EQ(files.ReadFile(path, 100, bytes), FileReadStatus::Complete);
    EXPECT_EQ(bytes, "held");
    CloseHandle(editor);
}

TEST(Win32FileSystem, AtomicWriteCreatesAndReplacesLeavingNothingBeside) {
    TempDir dir;
    const std::string path = dir.file(kJapanese + ".ini");
    Win32FileSystem files;
    ASSERT_EQ(files.WriteFileAtomic(path, "first\r\n"), 1);
    EXPECT_EQ(ReadWholeFile(path), "first\r\n");
    // The explicit length of 7 keeps the trailing zero byte; built from the literal alone the
    // string would stop at 6. The new content must come back whole, so the write may not treat it
    // as a C string.
    ASSERT_EQ(files.WriteFileAtomic(path, std::string("second\0", 7)), 1);
    EXPECT_EQ(ReadWholeFile(path), std::string("second\0", 7));
    std::vector<std::string> names;
    // The listing must hold the one target name. A temporary file left behind by either write
    // would show up as a second entry.
    ASSERT_EQ(files.ListFolder(dir.path(), names), 1);
    EXPECT_EQ(names, std::vector<std::string>{kJapanese + ".ini"});
}

TEST(Win32FileSystem, FailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string path = dir.write("settings.ini", "old");
    // A target that is a folder cannot be replaced by a file.
    const std::string folder = dir.file("folder");
    Win32FileSystem files;
    ASSERT_EQ(files.CreateFolders(folder), 1);
    EXPECT_EQ(files.WriteFileAtomic(folder, "new"), 0);
    EXPECT_EQ(files.FolderExists(folder), 1);
    // The parent folder is missing. The write fails and does not create it, which the listing
    // below confirms.
    EXPECT_EQ(files.WriteFileAtomic(dir.file("missing/settings.ini"), "new"), 0);
    EXPECT_EQ(ReadWholeFile(path), "old");
    std::vector<std::string> names;
    ASSERT_EQ(files.ListFolder(dir.path(), names), 1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "settings.ini"}));
}

// Creation succeeds when the folders exist already, and fails when a file stands in the way or the
// path is empty. The first three characters of the temporary path are taken as the drive root, in
// the form "C:/".
TEST(Win32FileSystem, CreateFoldersFromADriveRootAndThroughExistingOnes) {
    TempDir dir;
    Win32FileSystem files;
    // Mixes both separators in one path, and three levels are missing below the temporary folder.
    const std::string deep = dir.path() + "/" + kSkinFolder + "\\a/b";
    EXPECT_EQ(files.CreateFolders(deep), 1);
    EXPECT_EQ(files.FolderExists(deep), 1);
    EXPECT_EQ(files.CreateFolders(deep + "/"), 1);  // already there
    EXPECT_EQ(files.FileExists(deep), 0);
    // The drive root itself exists and is never made.
    EXPECT_EQ(files.CreateFolders(dir.path().substr(0, 3)), 1);
    const std::string file = dir.write("file", "x");
    EXPECT_EQ(files.CreateFolders(file + "/below"), 0);
    EXPECT_EQ(files.CreateFolders(""), 0);
}

TEST(Win32FileSystem, ListFolderGivesSortedUtf8Names) {
    TempDir dir;
    dir.write("b.txt", "");
    dir.write("A.txt", "");
    dir.write(kJapanese + ".ini", "");
    dir.write(kSkinFolder + "/inner.txt", "");
    Win32FileSystem files;
    std::vector<std::string> names{"stale"};
    ASSERT_EQ(files.ListFolder(dir.path(), names), 1);
    // The order follows the UTF-8 bytes: 0x41 for A, 0x62 for b, then 0xE3 before 0xE6 for the two
    // Japanese names. The folder is listed by name, but its inner.txt is not, as the listing does
    // not descend.
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "b.txt", kSkinFolder, kJapanese + ".ini"}));
    EXPECT_EQ(files.ListFolder(dir.file("none"), names), 0);
    EXPECT_TRUE(names.empty());
    // The path exists but is a file, so there is nothing to list.
    EXPECT_EQ(files.ListFolder(dir.file("b.txt"), names), 0);
    EXPECT_EQ(files.FolderExists(dir.file(kSkinFolder)), 1);
    EXPECT_EQ(files.FolderExists(dir.file("b.txt")), 0);
    EXPECT_EQ(files.FileExists(dir.file(kSkinFolder)), 0);
}

TEST(Win32FileSystem, ResolvePathGivesTheSystemsNameWithForwardSlashes) {
    TempDir dir;
    dir.write(kSkinFolder + "/skin.ini", "");
    Win32FileSystem files;
    std::string folder;
    // The temporary folder is resolved first, because its own path may be spelled differently from
    // the system's name for it. The expected result below is built on this form.
    ASSERT_EQ(files.ResolvePath(dir.path(), folder), 1);
    EXPECT_EQ(folder.find('\\'), std::string::npos) << folder;
    // rfind with position 0 matches only at the start, so this checks for the extended-length
    // prefix after its backslashes were turned round.
    EXPECT_EQ(folder.rfind("//?/", 0), std::string::npos) << folder;
    std::string resolved = "stale";
    ASSERT_EQ(files.ResolvePath(dir.path() + "\\" + kSkinFolder + "/../" + kSkinFolder +
                                    "/./skin.ini",
                                resolved),
              1);
    // The "..", the "." and the mixed separators are all gone from the result.
    EXPECT_EQ(resolved, folder + "/" + kSkinFolder + "/skin.ini");
    EXPECT_EQ(files.ResolvePath(dir.file("missing.ini"), resolved), 0);
    EXPECT_TRUE(resolved.empty());
}

TEST(Win32FileSystem, WritingThroughALinkReplacesTheFileItLeadsTo) {
    TempDir dir;
    const std::string target = dir.write("elsewhere/settings.ini", "old");
    const std::string link = dir.file("settings.ini");
    if (!CreateSymbolicLinkW(WidePath(link).c_str(), WidePath(target).c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        GTEST_SKIP() << "this account may not make links (error " << GetLastError() << ")";
    }
    Win32FileSystem files;
    std::string resolved;
    std::string resolvedTarget;
    // Resolving the target too gives a form to compare the link with; the raw path may differ in
    // spelling.
    ASSERT_EQ(files.ResolvePath(target, resolvedTarget), 1);
    // Wine makes a Unix link that its file calls can neither open as a link nor
    // follow to where it leads.
    if (files.ResolvePath(link, resolved) != 1 || resolved != resolvedTarget) {
        GTEST_SKIP() << "the system does not resolve links here";
    }
    ASSERT_EQ(files.WriteFileAtomic(link, "new"), 1);
    EXPECT_EQ(ReadWholeFile(target), "new");
    // The link must still be a link. A plain rename over its path would have put an ordinary file
    // there and left the target old.
    EXPECT_TRUE(GetFileAttributesW(WidePath(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace
}  // namespace ostrel::test
