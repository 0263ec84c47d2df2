#pragma once
#include <cstddef>
#include <string>

namespace ostrel {

class FileSystem;
class TextCodec;

// Reads a text file that comes with a skin ("skin.ini", a description file) into
// UTF-8: a file that is valid UTF-8, with or without a byte-order mark, is taken as
// it is; any other file is taken as Shift_JIS and converted. CR LF pairs become LF.
// A file longer than maxBytes is read up to the last whole line within the cap.
// Returns 1, or 0 when the file cannot be read.
int ReadSkinFileText(const FileSystem& files, const TextCodec& codec, const std::string& path,
                     std::size_t maxBytes, std::string& text);

}  // namespace ostrel
