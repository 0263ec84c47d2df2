#include "platform/qt/qt_file_watcher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qt/event_wait.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

constexpr int kDeadlineMs = 5000;

TEST(QtFileWatcher, ManyWritesBecomeOneCallAndARenameOverTheFileIsSeen) {
    TempDir dir;
    const std::string ini = dir.write("Blue/skin.ini", "[Information]\n");
    const std::string image = dir.write("Blue/back.png", "png");
    QtFileWatcher watcher;
    int calls = 0;
    watcher.SetHandler([&] { ++calls; });
    watcher.Watch({ini, image});

    for (int i = 0; i < 3; ++i) dir.write("Blue/skin.ini", "[Information]\nSkinName=" + std::to_string(i));
    ASSERT_TRUE(ProcessEventsUntil([&] { return calls > 0; }, kDeadlineMs));
    // Nothing more comes once the files are quiet.
    ProcessEventsUntil([] { return false; }, 2 * QtFileWatcher::kQuietMs);
    EXPECT_EQ(calls, 1);

    // Saved the way many editors save: a new file renamed over the old one.
    const std::string fresh = dir.write("Blue/.back.png.new", "new png");
    ASSERT_EQ(std::rename(fresh.c_str(), image.c_str()), 0);
    EXPECT_TRUE(ProcessEventsUntil([&] { return calls == 2; }, kDeadlineMs));

    // Watching nothing: no call.
    watcher.Watch({});
    dir.write("Blue/skin.ini", "[Information]\nSkinName=gone\n");
    ProcessEventsUntil([] { return false; }, 2 * QtFileWatcher::kQuietMs);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ostrel::test
