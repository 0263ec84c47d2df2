/*
 * Checks that CanonicalX11Display gives one name per server however DISPLAY spells it: the screen
 * number and transport prefixes such as unix and tcp/ go, and host names turn lower case. Text
 * that is no display name must come back unchanged.
 */
#include "platform/qt/x11_display_name.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(CanonicalX11Display, OneServerHasOneNameHoweverDisplayIsWritten) {
    const struct {
        const char* display;
        const char* canonical;
    } cases[] = {
        {":0", ":0"},
        {":0.0", ":0"},
        {":0.1", ":0"},
        {"unix:0", ":0"},
        {"unix:0.0", ":0"},
        {"unix/:0", ":0"},
        {"unix/unix:0", ":0"},
        {":00", ":0"},
        {":12.3", ":12"},
        {"Remote:10.0", "remote:10"},
        {"tcp/remote:10", "remote:10"},
        {"localhost:10.0", "localhost:10"},
        {"[::1]:2", "[::1]:2"},
        {"/tmp/launch/org.x:0", "/tmp/launch/org.x:0"},
        // Not display names: kept as they are, so two of them never merge.
        {"wayland-0", "wayland-0"},
        {":", ":"},
        {":x", ":x"},
        {":0x", ":0x"},
        {"", ""},
    };
    // The input goes into the message, so a failure names its row.
    for (const auto& c : cases) EXPECT_EQ(CanonicalX11Display(c.display), c.canonical) << c.display;
}

}  // namespace
}  // namespace ostrel
