#pragma once
#include <string>
#include <string_view>

namespace ostrel {

// The address that a link written as `written` hands to ShellExecuteW, or
// empty when it opens nothing: what AddressToOpen allows (web pages and mail
// addresses only), as a strict URL. The shell passes the address on to the
// registered program's command line, so characters a URL never holds as they
// stand (blanks, quotes, '<', '>', '\', '^', '`', '{', '|', '}') and a '%'
// that starts no escape refuse it, rather than being guessed at; letters
// beyond ASCII are percent-encoded as UTF-8, as browsers send them.
std::wstring ShellAddressToOpen(std::string_view written);

}  // namespace ostrel
