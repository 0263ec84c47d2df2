#pragma once
#include <string>

namespace ostrel {

// What the desktop knows of a drive the program shows by letter.
struct DriveIdentity {
    std::string mountPoint;
    std::string label;  // filesystem label, may be empty
};

// "<label> (D:)", or "<mount point> (D:)" for an unlabelled filesystem, the
// way file managers name volumes; empty without a mount point.
std::string DriveDisplayNameOf(char letter, const DriveIdentity& drive);

}  // namespace ostrel
