#pragma once
#include <string_view>

namespace ostrel {

// Why an element loader left a section out of the skin.
enum class SectionFault : int {
    FunctionMissing,  // graphs, clocks and buttons have no default Function
    FunctionUnknown,  // not a function this element kind takes
    StyleMissing,     // graphs, clocks and scales have no default Style
    StyleUnknown,
    BitmapNeedsFont,  // a bitmap label cannot draw this function's text
    CpuOutOfRange,
    InterfaceOutOfRange,
    DiskOutOfRange,
    FormatNotOneToken,  // a bitmap label or a brace-less Format holds one bare token
    BarBitmapMissing,
    AlphaNotPositive,
    RangeNotPositive,
    HandWidthNotPositive,
    HandLengthNotPositive,
    PointsNot12Or60,
    RadiusNotPositive,
    MarkSizeNotPositive,
    SkinChangeWithoutSkin,
};

// Hears, while a skin builds, of every section a loader rejects. Skin authors
// use it to learn why a section of theirs is missing; the monitor itself
// builds without one, and then a rejection costs one null test.
class SkinDiagnostics {
public:
    virtual ~SkinDiagnostics() = default;
    // handle: the section's handle in the skin's document.
    virtual void SectionRejected(int handle, SectionFault fault) = 0;
};

// What is wrong, as one clause: "Style names no style of this element kind".
std::string_view SectionFaultText(SectionFault fault);

// The key whose value the fault is about ("Style"), so a report can quote it.
std::string_view SectionFaultKey(SectionFault fault);

}  // namespace ostrel
