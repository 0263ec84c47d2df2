#pragma once
#include <string>
#include <string_view>

namespace ostrel {

// Whether an address may be handed to the desktop's opener: only web pages
// (http, https) and mail addresses (mailto). Anything else (file:, javascript:,
// a bare path, a program name) could run or reveal local things when clicked.
bool IsOpenableAddress(std::string_view address);

// The address a link written as `written` opens, or empty when it opens
// nothing. Skins name their home pages as the desktop they come from accepts
// them: "www.example.org" and a bare host name ("example.org/skins") open as
// http pages there, so they get "http://" here; every other address must be
// openable as it stands.
std::string AddressToOpen(std::string_view written);

}  // namespace ostrel
