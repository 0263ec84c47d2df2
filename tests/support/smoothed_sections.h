#pragma once
#include <string>
#include <string_view>

namespace ostrel::test {

// Whether a skin section draws with anti-aliasing: text labels, line graphs,
// clock hands and scales. Pictures, bars, buttons and bitmap labels copy
// pixels, which every platform must give exactly. `keys` are the section's
// lines after its header.
bool DrawsSmoothed(std::string_view header, std::string_view keys);

// The skin's text without the sections that draw with anti-aliasing: the
// frame drawn from it tells where the smoothed pixels of the full frame are.
std::string CopiedSectionsOnly(std::string_view iniText);

}  // namespace ostrel::test
