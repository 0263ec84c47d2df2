/*
 * Hands a newly built iconv codec to the shared checks: chosen Shift JIS cases, the full stored
 * character table, and garbage that must become valid UTF-8.
 */
#include "platform/linux/iconv_text_codec.h"

#include <gtest/gtest.h>

#include "support/shift_jis_table.h"

namespace ostrel::test {
namespace {

TEST(IconvTextCodec, ConvertsShiftJisAsWindowsDoes) { ExpectShiftJisCases(IconvTextCodec()); }

TEST(IconvTextCodec, ConvertsEveryCharacterAsWindowsDoes) {
    ExpectAllCharactersAsStored(IconvTextCodec());
}

TEST(IconvTextCodec, GarbageBecomesValidUtf8) { ExpectGarbageBecomesValidUtf8(IconvTextCodec()); }

}  // namespace
}  // namespace ostrel::test
