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
    SensorOutOfRange,
    ProcessOutOfRange,
    GpuOutOfRange,
    DiskRateOutOfRange,
};

struct SkinFont;

// Hears, while a skin builds, of every section a loader rejects and of what
// a kept section goes without. Skin authors use it to learn why something of
// theirs is missing or looks other than meant; the monitor itself builds
// without one, and then each report costs one null test.
class SkinDiagnostics {
public:
    virtual ~SkinDiagnostics() = default;
    // handle: the section's handle in the skin's document.
    virtual void SectionRejected(int handle, SectionFault fault) = 0;
    // The file `name` that the section's `key` names did not load: it is not
    // there (`found` 0), or it is but does not decode (`found` 1).
    virtual void FileNotLoaded(int /*handle*/, std::string_view /*key*/,
                               std::string_view /*name*/, int /*found*/) {}
    // A text label's font of the face `face` as it was made: in that face, in
    // a stand-in, or not at all.
    virtual void FontMade(int /*handle*/, std::string_view /*face*/, const SkinFont& /*font*/) {}
};

// What is wrong, as one clause: "Style names no style of this element kind".
std::string_view SectionFaultText(SectionFault fault);

// The key whose value the fault is about ("Style"), so a report can quote it.
std::string_view SectionFaultKey(SectionFault fault);

}  // namespace ostrel
