#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

class FileSystem;
class TextCodec;

// The encoding a skin's text file was written in, as the reader decided it.
enum class SkinTextEncoding : int { Utf8, ShiftJis };

// "UTF-8" or "Shift_JIS".
std::string_view SkinTextEncodingName(SkinTextEncoding encoding);

// Decides by the whole text: a text with a byte-order mark and valid UTF-8 are
// UTF-8; so is a text that reads as
// UTF-8 but for a few stray bytes (its valid multi-byte characters outnumber
// its stray bytes several times, which Shift_JIS text never does: most of its
// bytes are no UTF-8 at all). Anything else is Shift_JIS.
SkinTextEncoding DetectSkinTextEncoding(std::string_view bytes);

// The bytes of a skin text file in `encoding` as UTF-8: a UTF-8 text keeps its
// characters (without a byte-order mark; a stray byte becomes U+FFFD), a
// Shift_JIS text is converted. Line ends are left as they are.
std::string DecodeSkinTextAs(std::string_view bytes, SkinTextEncoding encoding,
                             const TextCodec& codec);

// Detects the encoding and decodes in it.
std::string DecodeSkinText(std::string_view bytes, const TextCodec& codec,
                           SkinTextEncoding& encoding);

// Reads a text file that comes with a skin ("skin.ini") into UTF-8 as
// DecodeSkinText does; CR LF pairs become LF. A file longer than maxBytes is read
// up to the last whole line within the cap. Returns 1 (with the encoding, when
// asked for), or 0 when the file cannot be read.
int ReadSkinFileText(const FileSystem& files, const TextCodec& codec, const std::string& path,
                     std::size_t maxBytes, std::string& text,
                     SkinTextEncoding* encoding = nullptr);

}  // namespace ostrel
