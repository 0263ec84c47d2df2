#pragma once
#include <string>
#include <vector>

#include "platform/text_codec.h"

namespace ostrel::test {

struct ShiftJisCase {
    std::string shiftJis;
    std::string utf8;
};

// Conversions every platform's codec must make alike: a skin written in
// Shift_JIS reads the same on each.
const std::vector<ShiftJisCase>& ShiftJisCases();

// Converts the shared fixture of every Shift_JIS character and compares it
// with the stored UTF-8, line by line so a failure names the character.
void ExpectAllCharactersAsStored(const TextCodec& codec);

// Converts every entry of ShiftJisCases().
void ExpectShiftJisCases(const TextCodec& codec);

// Arbitrary bytes still come out as valid UTF-8 of about their length.
void ExpectGarbageBecomesValidUtf8(const TextCodec& codec);

}  // namespace ostrel::test
