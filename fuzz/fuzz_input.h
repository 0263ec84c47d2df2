#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ostrel::fuzz {

// The input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Takes the piece before the next NUL byte off the front of text (all of it
// when there is none), so one input can carry several texts. Texts read from
// files may hold NUL bytes too; those inputs only split differently.
inline std::string_view NextPiece(std::string_view& text) {
    const size_t end = text.find('\0');
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return piece;
}

// Takes a fixed-size value off the front of text as raw bytes; the bytes
// that are missing count as zero.
template <typename T>
T TakeRaw(std::string_view& text) {
    T value{};
    const size_t n = text.size() < sizeof value ? text.size() : sizeof value;
    std::memcpy(&value, text.data(), n);
    text.remove_prefix(n);
    return value;
}

// A broken invariant is reported as a crash, so the fuzzer keeps the input.
inline void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace ostrel::fuzz
