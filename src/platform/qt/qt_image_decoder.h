#pragma once
#include "platform/image_decoder.h"

namespace ostrel {

// Decodes with QImageReader. Images above kMaxImageBytes of 32-bit pixels are
// refused before their pixels are read: a skin never needs one, and a forged
// header must not make the program try to allocate gigabytes.
class QtImageDecoder final : public ImageDecoder {
public:
    static constexpr int kMaxImageMegabytes = 128;

    int DecodeFile(const std::string& path, Surface& out) override;
    int DecodeIcon(const std::string& path, int size, Surface& out) override;
};

}  // namespace ostrel
