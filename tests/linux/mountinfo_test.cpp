/*
 * Checks the decoding of octal escapes in mount fields and the parsing of whole mountinfo texts,
 * from fixtures and from malformed lines.
 */
#include "platform/linux/mountinfo.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(Mountinfo, UnescapesOctalBytes) {
    // An escape is a backslash and three octal digits: \040 is 32, a space. Too few digits or
    // other characters leave the text as it stands.
    const struct {
        std::string_view field, expected;
    } cases[] = {{"/run/media/u/STICK\\040ONE", "/run/media/u/STICK ONE"},
                 {"/a\\011b\\012c\\134d", "/a\tb\nc\\d"},
                 {"/trailing\\04", "/trailing\\04"},
                 {"/no\\xyz", "/no\\xyz"}};
    // Shared by the cases, so each call has to replace what the one before it left.
    std::string out;
    for (const auto& c : cases) {
        UnescapeMountField(c.field, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(Mountinfo, ReadsEveryMount) {
    std::vector<MountEntry> entries;
    // The result is the number of mounts read. The assertion also guards the fixed indexes below,
    // up to 13.
    ASSERT_EQ(ParseMountinfo(ReadWholeFile(FixturePath("mounts/proc/self/mountinfo")), entries), 18u);
    EXPECT_EQ(entries[0].mountPoint, "/");
    EXPECT_EQ(entries[0].root, "/root");
    EXPECT_EQ(entries[0].fsType, "btrfs");
    EXPECT_EQ(entries[0].source, "/dev/nvme0n1p2");
    EXPECT_EQ(entries[0].major, 0u);
    EXPECT_EQ(entries[0].minor, 33u);
    EXPECT_EQ(entries[13].mountPoint, "/run/media/user/STICK ONE");
    EXPECT_EQ(entries[13].major, 8u);
    EXPECT_EQ(entries[13].minor, 17u);
    // No separator, or too short: skipped.
    EXPECT_EQ(ParseMountinfo("1 2 8:1 / /x rw shared:1 ext4 /dev/sda1 rw\n1 2 8:1\n", entries), 0u);
    ASSERT_EQ(ParseMountinfo(ReadWholeFile(FixturePath("this-machine/proc/self/mountinfo")), entries),
              19u);
}

}  // namespace
}  // namespace ostrel::test
