#pragma once
#include <string_view>

namespace ostrel {

// Whether an address may be handed to the desktop's opener: only web pages
// (http, https) and mail addresses (mailto). Anything else (file:, javascript:,
// a bare path, a program name) could run or reveal local things when clicked.
bool IsOpenableAddress(std::string_view address);

}  // namespace ostrel
