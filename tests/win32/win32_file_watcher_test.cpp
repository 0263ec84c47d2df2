#include "platform/win32/win32_file_watcher.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/directory_changes.h"
#include "platform/win32/wide_text.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

constexpr ULONGLONG kDeadlineMs = 5000;

// Delivers the thread's messages until the condition holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, ULONGLONG ms) {
    const ULONGLONG deadline = GetTickCount64() + ms;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    }
}

TEST(Win32FileWatcher, ManyWritesBecomeOneCallAndARenameOverTheFileIsSeen) {
    TempDir dir;
    const std::string ini = dir.write("Blue/skin.ini", "[Information]\n");
    const std::string image = dir.write("Blue/back.png", "png");
    Win32FileWatcher watcher;
    ASSERT_TRUE(watcher.isReady());
    int calls = 0;
    watcher.SetHandler([&] { ++calls; });
    watcher.Watch({ini, image});

    for (int i = 0; i < 3; ++i) dir.write("Blue/skin.ini", "[Information]\nSkinName=" + std::to_string(i));
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }, kDeadlineMs));
    // Nothing more comes once the files are quiet.
    PumpUntil([] { return false; }, 2 * Win32FileWatcher::kQuietMs);
    EXPECT_EQ(calls, 1);

    // Saved the way many editors save: a new file renamed over the old one.
    const std::string fresh = dir.write("Blue/back.png.new", "new png");
    ASSERT_TRUE(MoveFileExW(WidePath(fresh).c_str(), WidePath(image).c_str(),
                            MOVEFILE_REPLACE_EXISTING));
    EXPECT_TRUE(PumpUntil([&] { return calls == 2; }, kDeadlineMs));

    // A file of the folder that is not watched: no call.
    PumpUntil([] { return false; }, 2 * Win32FileWatcher::kQuietMs);
    dir.write("Blue/notes.txt", "not part of the skin");
    PumpUntil([] { return false; }, 3 * Win32FileWatcher::kQuietMs);
    EXPECT_EQ(calls, 2);

    // Watching nothing: no call.
    watcher.Watch({});
    dir.write("Blue/skin.ini", "[Information]\nSkinName=gone\n");
    PumpUntil([] { return false; }, 2 * Win32FileWatcher::kQuietMs);
    EXPECT_EQ(calls, 2);
}

TEST(Win32FileWatcher, AHandlerThatWatchesAgainKeepsWatching) {
    TempDir dir;
    const std::string ini = dir.write("Red/skin.ini", "[Information]\n");
    Win32FileWatcher watcher;
    int calls = 0;
    // As the monitor does: a reload watches the files of the skin once more.
    watcher.SetHandler([&] {
        ++calls;
        watcher.Watch({ini});
    });
    watcher.Watch({ini});
    dir.write("Red/skin.ini", "[Information]\nSkinName=1\n");
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }, kDeadlineMs));
    dir.write("Red/SKIN.INI", "[Information]\nSkinName=2\n");  // names without regard to case
    EXPECT_TRUE(PumpUntil([&] { return calls == 2; }, kDeadlineMs));
}

// Records as ReadDirectoryChangesW lays them out, each on a 4-byte boundary.
std::vector<unsigned char> NotifyRecords(const std::vector<std::wstring>& names) {
    std::vector<unsigned char> bytes;
    constexpr std::size_t kHeader = offsetof(FILE_NOTIFY_INFORMATION, FileName);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t start = bytes.size();
        const std::size_t size = (kHeader + names[i].size() * sizeof(wchar_t) + 3) / 4 * 4;
        bytes.resize(start + size);
        FILE_NOTIFY_INFORMATION record{};
        record.NextEntryOffset = i + 1 < names.size() ? static_cast<DWORD>(size) : 0;
        record.Action = FILE_ACTION_MODIFIED;
        record.FileNameLength = static_cast<DWORD>(names[i].size() * sizeof(wchar_t));
        std::memcpy(bytes.data() + start, &record, kHeader);
        std::memcpy(bytes.data() + start + kHeader, names[i].data(), record.FileNameLength);
    }
    return bytes;
}

TEST(DirectoryChanges, FindsAWatchedNameAnywhereInTheChain) {
    const std::vector<std::wstring> watched = {L"skin.ini", L"Back.png"};
    const auto records = NotifyRecords({L"~skin.tmp", L"skin.ini.bak", L"back.PNG"});
    EXPECT_TRUE(NamesAnyOf(records, watched));
    EXPECT_FALSE(NamesAnyOf(records, {L"skin.ini"}));
    EXPECT_FALSE(NamesAnyOf(records, {}));
    EXPECT_FALSE(NamesAnyOf({}, watched));

    // A name that reaches past the buffer ends the walk before it.
    auto cut = NotifyRecords({L"notes.txt", L"skin.ini"});
    cut.resize(cut.size() - 4);
    EXPECT_FALSE(NamesAnyOf(cut, watched));
}

}  // namespace
}  // namespace ostrel::test
