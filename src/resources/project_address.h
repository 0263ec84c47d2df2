#pragma once
#include <string_view>

namespace ostrel {

// Where the program and its shipped skins send a user for more about it: the
// About dialog's link and the Url of every skin in skin/.
inline constexpr std::string_view kProjectAddress = "https://ostrel.example/";

}  // namespace ostrel
