#pragma once
#include <string_view>

namespace ostrel {

enum class OutputStream { Out, Error };

// Text for the user who started the program from a console. A GUI program
// has no console of its own: it writes where its standard handles lead
// (a redirection, or the console Wine runs under), else to the console of
// the command prompt that started it. UTF-8 in; a console gets UTF-16, a file
// or pipe the UTF-8 bytes. False when there is nowhere to write.
bool WriteOutput(OutputStream stream, std::string_view text);

}  // namespace ostrel
