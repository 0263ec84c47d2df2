/*
 * Writes a surface as a complete PNG held in one string. EncodePng lays out the signature and
 * three chunks; the picture passes through RawRows, which undoes the premultiplication, then Zlib,
 * which wraps the rows in uncompressed blocks, and PutChunk frames the result. The helpers share
 * no state but a constant CRC table.
 */
#include "base/png_encoding.h"

#include <array>
#include <cstdint>

namespace ostrel {
namespace {

// A deflate stored block holds at most this many bytes.
constexpr std::size_t kStoredBlockMax = 65535;

// CRC-32 in its reflected form, lowest bit first; the table is built on the first call and kept.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t Crc(const std::string& bytes, std::size_t from) {
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        c = CrcTable()[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

void PutBig(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts data alone, but the CRC also covers the four type bytes, so start is taken
// after the length is written.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    PutBig(out, Crc(out, start));
}

// Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives 16384 / 128 = 128. A
// channel above its alpha would pass 255 and wrap in the cast, so it is capped.
uint8_t Straight(uint32_t channel, uint32_t alpha) {
    if (alpha == 0) return 0;
    const uint32_t v = (channel * 255 + alpha / 2) / alpha;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

// Each row is filter byte 0 (none) and its RGBA bytes.
std::string RawRows(const Surface& frame) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(frame.height) * (1 + 4 * static_cast<std::size_t>(frame.width)));
    for (int y = 0; y < frame.height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t p = frame.at(x, y);
            const uint32_t a = p >> 24;
            raw.push_back(static_cast<char>(Straight((p >> 16) & 0xFF, a)));
            raw.push_back(static_cast<char>(Straight((p >> 8) & 0xFF, a)));
            raw.push_back(static_cast<char>(Straight(p & 0xFF, a)));
            raw.push_back(static_cast<char>(a));
        }
    }
    return raw;
}

// A zlib stream of stored deflate blocks.
std::string Zlib(const std::string& raw) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    do {
        // 70000 bytes become blocks of 65535 and 4465, and only the second is marked last.
        const std::size_t length = raw.size() - at < kStoredBlockMax ? raw.size() - at : kStoredBlockMax;
        const bool last = at + length == raw.size();
        out.push_back(last ? '\x01' : '\x00');
        // The length and its complement go low byte first, unlike the big-endian checksum below.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    // Adler-32 over the raw bytes, without the block headers.
    uint32_t a = 1;
    uint32_t b = 0;
    for (char c : raw) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    PutBig(out, b << 16 | a);
    return out;
}

}  // namespace

std::string EncodePng(const Surface& frame) {
    if (frame.empty()) return std::string();
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBig(header, static_cast<uint32_t>(frame.width));
    PutBig(header, static_cast<uint32_t>(frame.height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Zlib(RawRows(frame)));
    PutChunk(png, "IEND", std::string());
    return png;
}

}  // namespace ostrel
