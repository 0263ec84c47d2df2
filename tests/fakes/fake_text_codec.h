#pragma once
#include "platform/text_codec.h"

namespace ostrel::test {

// Knows ASCII and a handful of Shift_JIS characters (あ, 日, 本, half-width ｱ); any
// other byte becomes U+FFFD. Enough to tell a converted file from one taken as is.
class FakeTextCodec final : public TextCodec {
public:
    mutable int conversions = 0;
    std::string ShiftJisToUtf8(std::string_view bytes) const override;
};

}  // namespace ostrel::test
