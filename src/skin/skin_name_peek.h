#pragma once
#include <string>

namespace ostrel {

class FileSystem;
class TextCodec;

// The SkinName of the skin file's first [Information] section (the name
// matched whole, ignoring case), cut to the skin text limit: 1 and `name`
// set, or 0 when the file cannot be read or that section names none. The file
// is read as the skin loader reads it, but lines only up to the name.
int PeekSkinName(const FileSystem& files, const TextCodec& codec, const std::string& path,
                 std::string& name);

}  // namespace ostrel
