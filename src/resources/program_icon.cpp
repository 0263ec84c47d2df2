#include "resources/program_icon.h"

#include <cstddef>

#include "resources/program_icon_pixels.h"

namespace ostrel {

namespace {

Surface FromPixels(const uint32_t* pixels, int size) {
    Surface icon(size, size);
    icon.pixels.assign(pixels, pixels + static_cast<size_t>(size) * static_cast<size_t>(size));
    return icon;
}

}  // namespace

Surface ProgramIconSmall() { return FromPixels(kProgramIcon16, 16); }

Surface ProgramIconLarge() { return FromPixels(kProgramIcon32, 32); }

}  // namespace ostrel
