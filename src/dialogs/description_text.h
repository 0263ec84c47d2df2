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

// The text the description box shows for those bytes: it ends at a zero byte, is
// taken as UTF-8 when it is that (a character cut by the size limit dropped), else
// converted from Shift_JIS. Only CR LF pairs break lines, as in the text box the
// skins were written for; a lone CR or LF shows as nothing, so a file with bare
// line feeds reads as one long line.
std::string DescriptionText(std::string_view bytes, const TextCodec& codec);

}  // namespace ostrel
