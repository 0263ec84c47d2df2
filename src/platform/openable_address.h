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
// openable as it stands. A mail address keeps only its recipients and its
// "subject" and "body" fields, the first of each: a mail program takes other
// fields ("attach", "cc", headers of any kind) as orders, and a skin could have
// it attach the user's files to a message. Recipients that hide a '?' or '&'
// behind percent-encoding make the whole address refused.
std::string AddressToOpen(std::string_view written);

}  // namespace ostrel
