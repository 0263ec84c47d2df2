/*
 * Checks the text a drive is shown under: its label or else its mount point, then the letter, and
 * nothing at all without a mount point, even if a label is set.
 */
#include "platform/linux/drive_display_name.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(DriveDisplayNameOf, PrefersTheLabelOverTheMountPoint) {
    const struct {
        char letter;
        DriveIdentity drive;
        const char* expected;
    } cases[] = {
        {'C', {"/", ""}, "/ (C:)"},
        {'D', {"/media/u/data", "DATA"}, "DATA (D:)"},
        {'E', {"/home", ""}, "/home (E:)"},
        {'F', {"", "LOST"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DriveDisplayNameOf(c.letter, c.drive), c.expected);
}

}  // namespace
}  // namespace ostrel
