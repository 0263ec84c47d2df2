/*
 * Gives the wording for each reason a section is rejected. Both lookups go through WordsOf, which
 * uses the number of the SectionFault as the index into one table, so the table and the enum must
 * keep the same order and length.
 */
#include "skin/skin_diagnostics.h"

namespace ostrel {
namespace {

// Both views point at string literals, so what the two lookups return stays valid for the whole
// run.
struct FaultWords {
    std::string_view key;
    std::string_view text;
};

// In the order of SectionFault.
constexpr FaultWords kFaultWords[] = {
    {"Function", "Function is missing, and this element kind has no default"},
    {"Function", "Function names no function this element kind takes"},
    {"Style", "Style is missing, and this element kind has no default"},
    {"Style", "Style names no style of this element kind"},
    {"Function", "a Bitmap label cannot draw the text of this Function, which needs a font"},
    {"Cpu", "Cpu is Total or a number from 0 to 256"},
    {"Interface", "Interface is a number from 1 to 20"},
    {"Disk", "Disk is a number from 1 to 26"},
    {"Format",
     "Format must be one token of this function, as a Bitmap label or a Format "
     "without braces needs"},
    {"Bitmap", "Bitmap is missing or does not load, and a bar graph is drawn from it"},
    {"Alpha", "Alpha is 0 or less"},
    {"Range", "Range is missing or 0 or less"},
    {"Width", "Width is missing or 0 or less"},
    {"Length", "Length is missing or 0 or less"},
    {"Points", "Points is neither 12 nor 60"},
    {"Radius", "Radius is missing or 0 or less"},
    {"Size", "Size is missing or 0 or less"},
    {"Skin", "Skin is missing: a SkinChange button needs the skin it changes to"},
    {"Sensor", "Sensor names one sensor too many: a skin can name 16 sensors"},
    {"Process", "Process is a number from 1 to 10"},
    {"Gpu", "Gpu is a number from 1 to 4"},
    {"Disk", "Disk is a number from 1 to 16 for a disk's read and write rates"},
};

// BitmapNeedsFont is 4 and so picks the fifth row. The index is not checked: a new fault needs its
// row at the same position, or the faults after it would get a neighbour's words.
const FaultWords& WordsOf(SectionFault fault) { return kFaultWords[static_cast<int>(fault)]; }

}  // namespace

std::string_view SectionFaultText(SectionFault fault) { return WordsOf(fault).text; }

std::string_view SectionFaultKey(SectionFault fault) { return WordsOf(fault).key; }

}  // namespace ostrel
