#pragma once
#include "platform/image_decoder.h"

namespace ostrel {

// Decodes with GDI+ from the file's bytes. Images above kMaxImageMegabytes of
// 32-bit pixels are refused, by the size their header claims where the
// format puts it at a fixed place (PNG, BMP, GIF), before GDI+ allocates
// their pixels: a forged header must not make the program ask for gigabytes.
class GdiplusImageDecoder final : public ImageDecoder {
public:
    static constexpr int kMaxImageMegabytes = 128;

    int DecodeFile(const std::string& path, Surface& out) override;
    int DecodeIcon(const std::string& path, int size, Surface& out) override;
};

}  // namespace ostrel
