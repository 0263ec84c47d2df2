#pragma once
#include "base/surface.h"
#include "skin/element_header.h"
#include "metrics/function_code.h"

namespace ostrel {

// How the frames of a strip lie.
enum class PictureDirection : int {
    Vertical = 0,    // one below the other; a frame is the height divided by the count
    Horizontal = 1,  // side by side; a frame is the width divided by the count
};

// One accepted [Picture] section.
struct PictureElement : ElementHeader {
    PictureElement() { kind = ElementKind::Picture; }

    FunctionCode function = FunctionCode::Picture;
    // `Cpu` for CpuUsage and CpuDisable, `Interface` for the network functions,
    // `Disk` for the drive functions, otherwise 0.
    int selector = 0;
    const Surface* image = nullptr;  // the strip; belongs to the image cache
    int transColor = -1;             // colour value drawn as a key, or -1
    int pictureCount = 1;            // frames in the strip, 1 or more
    PictureDirection direction = PictureDirection::Horizontal;
    int x = 0;
    int y = 0;
    int blink = 0;  // 1: shown only in the first half of every second
};

}  // namespace ostrel
