#include "base/skin_text.h"

#include <gtest/gtest.h>

namespace ostrel::test {
namespace {

TEST(SkinText, TrimText) {
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"  \tabc \t\r\n", "abc"}, {"a b", "a b"},   {" \t\r\n", ""},
        {"", ""},                  {"\r\nx", "\r\nx"}, {"x\n\n", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimText(c.in), c.out) << c.in;
}

TEST(SkinText, JoinPathCutsToCapacity) {
    const struct {
        std::string_view first;
        std::size_t capacity;
        std::string_view second;
        std::string out;
    } cases[] = {
        {"/skins/", 260, "Blue/skin.ini", "/skins/Blue/skin.ini"},
        {"/skins/", 8, "Blue", "/skins/"},
        {"/skins/", 10, "Blue", "/skins/Bl"},
        {"ab", 6, "\xE6\x97\xA5\xE6\x97\xA5", "ab\xE6\x97\xA5"},
        {"ab", 1, "cd", ""},
        {"ab", 0, "cd", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinPath(c.first, c.capacity, c.second), c.out) << c.first << c.capacity;
    }
}

}  // namespace
}  // namespace ostrel::test
