/*
 * Runs the round trip kept in the support code against the real Win32 file system.
 */
#include <gtest/gtest.h>

#include "platform/win32/win32_file_system.h"
#include "support/settings_sample.h"

namespace ostrel::test {
namespace {

TEST(SharedSettingsFile, WindowsWritesAndReadsWhatLinuxDoes) {
    Win32FileSystem files;
    ExpectSharedSettingsFileRoundTrips(files);
}

}  // namespace
}  // namespace ostrel::test
