#include "base/text_int.h"

#include <gtest/gtest.h>

namespace ostrel::test {
namespace {

TEST(TextInt, ReadsLikeAtoi) {
    const struct {
        std::string_view text;
        int32_t value;
    } cases[] = {
        {"12", 12},          {"  \t-34", -34},         {"+7", 7},
        {"12px", 12},        {"abc", 0},               {"", 0},
        {"-", 0},            {"- 5", 0},               {"007", 7},
        {"3.9", 3},          {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MIN}, {"4294967297", 1},  {"12 ; note", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace ostrel::test
