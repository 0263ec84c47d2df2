/*
 * Runs the shared settings-file round trip against the real POSIX file system instead of a fake.
 */
#include <gtest/gtest.h>

#include "platform/linux/posix_file_system.h"
#include "support/settings_sample.h"

namespace ostrel::test {
namespace {

TEST(SharedSettingsFile, LinuxWritesAndReadsWhatWindowsDoes) {
    PosixFileSystem files;
    ExpectSharedSettingsFileRoundTrips(files);
}

}  // namespace
}  // namespace ostrel::test
