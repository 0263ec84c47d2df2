#include "fakes/fake_text_codec.h"

#include <array>

namespace ostrel::test {
namespace {

struct Mapping {
    std::string_view shiftJis;
    std::string_view utf8;
};

constexpr std::array<Mapping, 4> kMappings{{
    {"\x82\xA0", "\xE3\x81\x82"},  // あ
    {"\x93\xFA", "\xE6\x97\xA5"},  // 日
    {"\x96\x7B", "\xE6\x9C\xAC"},  // 本
    {"\xB1", "\xEF\xBD\xB1"},      // ｱ
}};

}  // namespace

std::string FakeTextCodec::ShiftJisToUtf8(std::string_view bytes) const {
    ++conversions;
    std::string out;
    while (!bytes.empty()) {
        bool mapped = false;
        for (const Mapping& m : kMappings) {
            if (bytes.starts_with(m.shiftJis)) {
                out += m.utf8;
                bytes.remove_prefix(m.shiftJis.size());
                mapped = true;
                break;
            }
        }
        if (mapped) continue;
        if (static_cast<unsigned char>(bytes[0]) < 0x80) {
            out += bytes[0];
        } else {
            out += "\xEF\xBF\xBD";
        }
        bytes.remove_prefix(1);
    }
    return out;
}

}  // namespace ostrel::test
