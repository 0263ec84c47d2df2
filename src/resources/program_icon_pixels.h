#pragma once
#include <cstdint>

namespace ostrel {

// The program icon's pixels, premultiplied 0xAARRGGBB, rows top first.
extern const uint32_t kProgramIcon16[16 * 16];
extern const uint32_t kProgramIcon32[32 * 32];

}  // namespace ostrel
