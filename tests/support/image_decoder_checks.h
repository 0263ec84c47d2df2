#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image_decoder.h"

namespace ostrel::test {

// The checks every platform's image decoder passes on the fixtures in
// images/, so a skin's pictures come out the same pixels on each system.

struct DecoderFileCase {
    const char* file;
    std::vector<uint32_t> pixels;  // premultiplied, top row first
};

struct DecoderIconCase {
    const char* file;
    int size;
    int result;
    uint32_t colour;  // of every pixel when decoded
};

// The 3 x 2 fixtures every decoder gives exactly (PNG, BMP of each depth).
std::vector<DecoderFileCase> ExactDecoderCases();
std::vector<DecoderIconCase> DecoderIconCases();

void ExpectDecodesExactly(ImageDecoder& decoder, const DecoderFileCase& c);
void ExpectJpegCloseAndOpaque(ImageDecoder& decoder);
// Missing, cut, garbage, empty, zero-sized and huge files, and a folder.
void ExpectBadFilesFail(ImageDecoder& decoder);
void ExpectIconCase(ImageDecoder& decoder, const DecoderIconCase& c);
// Files that are not icons or are cut short fail as icons.
void ExpectNonIconsFail(ImageDecoder& decoder);

}  // namespace ostrel::test
