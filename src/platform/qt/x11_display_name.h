#pragma once
#include <string>
#include <string_view>

namespace ostrel {

// The X server a DISPLAY text names, in one form for every way of writing it:
// "host:number" with the screen dropped and the local spellings ("", "unix",
// the "unix/" transport) given as no host and other transports dropped, so ":0", ":0.0", "unix:0" and
// "unix/:0" are all ":0". Any other host is kept as written, lower-cased (a
// host name does not depend on case). A text that is no display name (no ':'
// and a number after it) comes back unchanged.
std::string CanonicalX11Display(std::string_view display);

}  // namespace ostrel
