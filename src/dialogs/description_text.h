#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

class FileSystem;
class TextCodec;

// A description file is shown up to this many bytes; a longer one shows one byte
// less, as the dialog has always cut it.
inline constexpr std::size_t kDescriptionMaxBytes = 20000;

// The file's first bytes: all of a file of at most kDescriptionMaxBytes, else the
// first kDescriptionMaxBytes - 1. Returns 1, or 0 with `bytes` empty when the file
// cannot be read.
int ReadTextFile(const FileSystem& files, const std::string& path, std::string& bytes);

// The text the description box shows for those bytes: it ends at a zero byte and
// is decoded as a skin.ini is (UTF-8, also with a few stray bytes, else Shift_JIS;
// a character cut by the size limit dropped). CR LF, a lone LF and a lone CR each
// break a line: description files are written on every kind of system, and a
// file with bare line feeds (as every file written on Linux has) keeps its lines.
std::string DescriptionText(std::string_view bytes, const TextCodec& codec);

}  // namespace ostrel
