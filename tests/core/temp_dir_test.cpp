#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(TempDir, WritesBytesExactlyAndCleansUp) {
    std::string root;
    {
        TempDir dir;
        root = dir.path();
        const std::string bytes("a\r\nb\0c", 6);
        const std::string path = dir.write("sub/x.bin", bytes);
        EXPECT_EQ(ReadWholeFile(path), bytes);
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}

}  // namespace
}  // namespace ostrel::test
