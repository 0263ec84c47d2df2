#pragma once
#include "platform/text_codec.h"

namespace ostrel {

// TextCodec over glibc's iconv, whose "CP932" is the Windows flavour of Shift_JIS
// (NEC and IBM extensions, 0x5C as backslash).
class IconvTextCodec final : public TextCodec {
public:
    std::string ShiftJisToUtf8(std::string_view bytes) const override;
};

}  // namespace ostrel
