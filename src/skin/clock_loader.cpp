/*
 * Reads the clock sections of a skin into skin.clocks, one hand per accepted section. ReadClock
 * checks function, style, alpha, width and length in that order and stops at the first fault, so a
 * section with several faults reports just the first. The drawing tools are built last, from
 * values that have passed.
 */
#include "skin/clock_loader.h"

#include "base/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/element_sections.h"

namespace ostrel {
namespace {

struct ClockStyleEntry {
    std::string_view name;
    ClockStyle style;
    LineCap startCap;  // at the tail
    LineCap endCap;    // at the tip
};

// One row ties a style's name to its enum value and its caps, so a new style needs a single row
// here. The Triangle row's flat caps merely fill the pen, as that style is drawn with the brush.
constexpr ClockStyleEntry kClockStyles[] = {
    {"CapFlat", ClockStyle::CapFlat, LineCap::Flat, LineCap::Flat},
    {"CapRound", ClockStyle::CapRound, LineCap::Round, LineCap::Round},
    {"CapTriangle", ClockStyle::CapTriangle, LineCap::Flat, LineCap::Triangle},
    {"CapArrow", ClockStyle::CapArrow, LineCap::Flat, LineCap::ArrowAnchor},
    {"Triangle", ClockStyle::Triangle, LineCap::Flat, LineCap::Flat},
};

const ClockStyleEntry* FindClockStyle(const char* text) {
    if (text == nullptr) return nullptr;
    for (const ClockStyleEntry& entry : kClockStyles) {
        // The whole name must match, in either case: "caparrow" finds CapArrow, "Arrow" finds
        // nothing.
        if (EqualsIgnoreAsciiCase(text, entry.name)) return &entry;
    }
    return nullptr;
}

int ReadClock(SkinBuildContext& context, Skin&, int handle, int index, ClockElement& clock) {
    const SkinDocument& document = context.document;
    ReadElementHeader(document, handle, index, clock);
    const char* function = GetString(document, "Function", handle, nullptr);
    if (function == nullptr) return RejectSection(context, handle, SectionFault::FunctionMissing);
    if (!FindFunctionCode(function, kUseClock, clock.function)) {
        return RejectSection(context, handle, SectionFault::FunctionUnknown);
    }
    const char* styleName = GetString(document, "Style", handle, nullptr);
    if (styleName == nullptr) return RejectSection(context, handle, SectionFault::StyleMissing);
    const ClockStyleEntry* style = FindClockStyle(styleName);
    if (style == nullptr) return RejectSection(context, handle, SectionFault::StyleUnknown);
    clock.style = style->style;
    const int colour = GetColor(document, "HandColor", handle, 0);
    int alpha = 255;
    if (!ReadElementAlpha(document, handle, alpha)) {
        return RejectSection(context, handle, SectionFault::AlphaNotPositive);
    }
    const Point at = ReadElementPosition(document, handle);
    clock.x = at.x;
    clock.y = at.y;
    // The default 0 makes a missing Width or Length fail the checks below, so the record's own
    // default of 1 does not stand in for an absent key.
    clock.width = GetInt(document, "Width", handle, 0);
    clock.length = GetInt(document, "Length", handle, 0);
    if (clock.width <= 0) return RejectSection(context, handle, SectionFault::HandWidthNotPositive);
    if (clock.length <= 0) {
        return RejectSection(context, handle, SectionFault::HandLengthNotPositive);
    }
    clock.offset = GetInt(document, "Offset", handle, 0);
    const uint32_t argb = MakeArgb(colour, alpha);
    // Pen and brush are both set whatever the style, in the same colour, so the drawing code can
    // pick either by style.
    clock.pen = Pen{argb, static_cast<float>(clock.width), style->startCap, style->endCap,
                    LineJoin::Miter};
    clock.brush = SolidBrush{argb};
    return 1;
}

}  // namespace

int LoadClocks(SkinBuildContext& context, Skin& skin) {
    return LoadElementSections(context, skin, "Clock", skin.clocks, ReadClock);
}

}  // namespace ostrel
