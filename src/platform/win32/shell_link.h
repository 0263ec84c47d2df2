#pragma once
#include <string>

namespace ostrel {

// What a shortcut (.lnk) file holds of the program it starts.
struct ShellLinkFields {
    std::string target;         // the program's full path
    std::string workingFolder;  // the folder it starts in
    std::string description;    // the shortcut's comment
};

// Writes a shortcut at `path` through the shell's link object, replacing any
// file there: no arguments, the program's own icon, a normal window. The
// thread must have COM (ComApartment). 1, or 0 on failure.
int WriteShellLink(const std::string& path, const ShellLinkFields& fields);

// Reads the shortcut at `path` back; 1 with `fields` set, 0 when there is no
// readable shortcut there. Paths come back with '/' between their parts.
int ReadShellLink(const std::string& path, ShellLinkFields& fields);

// Whether two paths name the same file as Windows compares names: without
// regard to case or to the kind of separator, a trailing one ignored.
bool SameWindowsPath(const std::string& a, const std::string& b);

}  // namespace ostrel
