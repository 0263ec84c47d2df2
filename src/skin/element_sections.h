#pragma once
#include <string_view>
#include <vector>

#include "skin/skin.h"
#include "skin/skin_document.h"

namespace ostrel {

// Runs `read` (context, skin, section handle, index, element) over every
// section whose name begins with `word`, in sorted order, and appends each
// element it accepts: a rejected section takes no index. Returns 1.
template <typename Element, typename Reader>
int LoadElementSections(SkinBuildContext& context, Skin& skin, std::string_view word,
                        std::vector<Element>& elements, Reader read) {
    int cursor = 0;
    while (NextSection(context.document, word, cursor)) {
        Element element;
        if (read(context, skin, cursor, static_cast<int>(elements.size()), element)) {
            elements.push_back(std::move(element));
        }
    }
    return 1;
}

}  // namespace ostrel
