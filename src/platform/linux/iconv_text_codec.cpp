#include "platform/linux/iconv_text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace ostrel {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

class Converter {
public:
    Converter() : cd_(iconv_open("UTF-8", "CP932")) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Without a converter (gconv modules missing) ASCII still reads right, and the rest
// is marked as undecodable rather than passed on as invalid UTF-8.
std::string AsciiOnly(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            out += kReplacement;
        }
    }
    return out;
}

}  // namespace

std::string IconvTextCodec::ShiftJisToUtf8(std::string_view bytes) const {
    Converter converter;
    if (!converter.ok()) return AsciiOnly(bytes);

    std::string out;
    char chunk[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* dst = chunk;
        std::size_t dstLeft = sizeof chunk;
        const std::size_t rc = iconv(converter.get(), &in, &inLeft, &dst, &dstLeft);
        const int error = errno;
        out.append(chunk, static_cast<std::size_t>(dst - chunk));
        if (rc != static_cast<std::size_t>(-1) || error == E2BIG) continue;
        // An invalid or cut-off sequence: mark one byte and carry on after it.
        out += kReplacement;
        ++in;
        --inLeft;
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace ostrel
