#pragma once
#include <string>

#include "base/surface.h"

namespace ostrel {

// Decodes image files into surfaces. Failure (missing, unreadable, corrupt,
// empty or too large a file) is a normal result: 0, and `out` is left empty.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Any format the platform decodes (at least PNG, BMP with 1/4/8-bit
    // palettes, JPEG, GIF, ICO, TIFF); the first frame of a multi-frame file.
    // Alpha in the file is premultiplied; files without alpha come out opaque.
    virtual int DecodeFile(const std::string& path, Surface& out) = 0;

    // Only icon files: the entry nearest to size x size, scaled to that size
    // when it differs. Anything that is not an icon file fails.
    virtual int DecodeIcon(const std::string& path, int size, Surface& out) = 0;
};

}  // namespace ostrel
