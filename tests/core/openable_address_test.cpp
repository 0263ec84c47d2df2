/*
 * Checks by tables of examples which texts may be handed on for opening. IsOpenableAddress answers
 * yes or no for an address as it stands, while AddressToOpen returns the text to open, completed
 * or trimmed where needed, or an empty string when it refuses.
 */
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

TEST(AddressToOpen, WebHostsWithoutSchemeOpenAsHttpAndNothingElseChanges) {
    const struct {
        const char* written;
        const char* opened;
    } cases[] = {
        {"www.example.org", "http://www.example.org"},
        {"WWW.Example.ORG/skins/", "http://WWW.Example.ORG/skins/"},
        {"example.org", "http://example.org"},
        {"skins.example.co.jp:8080/blue?x=1#top", "http://skins.example.co.jp:8080/blue?x=1#top"},
        {"my-site.example.net/a b", ""},
        {"https://example.org/", "https://example.org/"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"someone@example.org", ""},
        {"localhost", ""},
        {"example.123", ""},
        {"example.o", ""},
        {".example.org", ""},
        {"example..org", ""},
        {"-bad.example.org", ""},
        {"example.org:", ""},
        {"example.org:http", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"C:\\skins\\readme.html", ""},
        {"/usr/bin/xterm", ""},
        {"www.example.org\nrm", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddressToOpen(c.written), c.opened) << c.written;
    }
}

TEST(AddressToOpen, MailAddressesKeepOnlyRecipientsSubjectAndBody) {
    // Field names are compared after percent-decoding but kept as written: %61ttach reads as
    // attach and is dropped, %73ubject reads as subject and stays. Of a repeated field the first
    // is kept, and a field without a value goes. An encoded ? or & among the recipients refuses
    // the whole address, because decoding it later could start a new field. If dropping fields
    // leaves neither recipient nor field, the result is empty.
    const struct {
        const char* address;
        const char* opened;  // "" when refused
    } cases[] = {
        {"https://example.org/a?attach=x", "https://example.org/a?attach=x"},
        {"mailto:a@example.org", "mailto:a@example.org"},
        {"MAILTO:a@example.org?Subject=Hi", "MAILTO:a@example.org?Subject=Hi"},
        {"mailto:a@example.org?attach=/etc/passwd", "mailto:a@example.org"},
        {"mailto:a@example.org?subject=Hi&attach=/etc/passwd&body=Text",
         "mailto:a@example.org?subject=Hi&body=Text"},
        {"mailto:a@example.org?attachment=%2Fetc%2Fpasswd&subject=x", "mailto:a@example.org?subject=x"},
        {"mailto:a@example.org?%61ttach=/etc/passwd", "mailto:a@example.org"},
        {"mailto:a@example.org?%73ubject=Hi", "mailto:a@example.org?%73ubject=Hi"},
        {"mailto:a@example.org?subject=One&subject=Two", "mailto:a@example.org?subject=One"},
        {"mailto:a@example.org?cc=b@example.org&bcc=c@example.org&in-reply-to=x",
         "mailto:a@example.org"},
        {"mailto:a@example.org?subject", "mailto:a@example.org"},
        {"mailto:a@example.org,b@example.org?body=x", "mailto:a@example.org,b@example.org?body=x"},
        {"mailto:?subject=x", "mailto:?subject=x"},
        {"mailto:?attach=/etc/passwd", ""},
        {"mailto:a@example.org%3Fattach=/etc/passwd", ""},
        {"mailto:a@example.org%26attach=/etc/passwd", ""},
        {"mailto:a%0A@example.org", ""},
        {"file:///etc/passwd", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressToOpen(c.address), c.opened) << c.address;
}

}  // namespace
}  // namespace ostrel
