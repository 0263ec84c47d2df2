#include "platform/openable_address.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(IsOpenableAddress, OnlyWebAndMailAddresses) {
    const struct {
        const char* address;
        bool expected;
    } cases[] = {
        {"http://example.org/", true},
        {"https://example.org/skins?id=1", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:someone@example.org", true},
        {"http://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"xterm", false},
        {"", false},
        {" http://example.org", false},
        {"http://example.org/\nrm", false},
        {"httpx://example.org", false},
        {"ftp://example.org", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableAddress(c.address), c.expected) << c.address;
    }
}

}  // namespace
}  // namespace ostrel
