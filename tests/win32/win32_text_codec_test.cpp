/*
 * Runs the shared Shift-JIS checks on the Windows codec, giving each a fresh temporary, so that
 * conversions are held to the common expectations.
 */
#include "platform/win32/win32_text_codec.h"

#include <gtest/gtest.h>

#include "support/shift_jis_table.h"

namespace ostrel::test {
namespace {

TEST(Win32TextCodec, ConvertsShiftJisAsLinuxDoes) { ExpectShiftJisCases(Win32TextCodec()); }

TEST(Win32TextCodec, ConvertsEveryCharacterAsLinuxDoes) {
    ExpectAllCharactersAsStored(Win32TextCodec());
}

TEST(Win32TextCodec, GarbageBecomesValidUtf8) { ExpectGarbageBecomesValidUtf8(Win32TextCodec()); }

}  // namespace
}  // namespace ostrel::test
