#pragma once
#include <cstddef>
#include <string>

#include "skin/skin_document.h"

namespace ostrel::test {

// Skins far beyond what anyone draws, for the bounds of loading them. Each is
// within the skin file cap, so all of it is read.

// count labels, each a CPU label at its own place.
inline std::string ManyLabelsSkin(int count) {
    std::string text = "[Background]\nBitmap=back.png\n";
    for (int i = 0; i < count; ++i) {
        text += "[Label]\nFunction=CpuUsage\nFormat={#}%\nXpos=" + std::to_string(i % 200) +
                "\nYpos=" + std::to_string(i / 200) + "\n";
    }
    return text;
}

// One label whose Format line is lineBytes long, and one after it.
inline std::string LongLineSkin(std::size_t lineBytes) {
    return "[Label]\nFormat=" + std::string(lineBytes, 'x') + "\n[Label]\nFunction=UserName\n";
}

// The whole cap filled with the shortest section there is: the most elements a
// skin file can ask for.
inline std::string CapFullOfLabels() {
    std::string text;
    while (text.size() + 8 <= kSkinFileMaxBytes) text += "[Label]\n";
    return text;
}

}  // namespace ostrel::test
