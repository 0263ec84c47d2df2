#pragma once
#include "platform/text_codec.h"

namespace ostrel {

// TextCodec over the system's code page 932 (MultiByteToWideChar), the
// Shift_JIS of Windows with its NEC and IBM extensions.
class Win32TextCodec final : public TextCodec {
public:
    std::string ShiftJisToUtf8(std::string_view bytes) const override;
};

}  // namespace ostrel
