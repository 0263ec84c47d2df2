/*
 * Reads the scale sections of a skin document into elements of skin.scales, with ReadScale as the
 * reader that LoadScales passes to LoadElementSections. ReadScale checks the keys in turn and
 * leaves at the first fault, so a section with several mistakes is reported for one of them only.
 * The brush is made last, once the checks have passed.
 */
#include "skin/scale_loader.h"

#include "base/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/element_sections.h"

namespace ostrel {
namespace {

// Matches without regard to case and leaves the style as it was when it returns 0.
int StyleFromText(const char* text, ScaleStyle& style) {
    if (text == nullptr) return 0;
    constexpr struct {
        std::string_view name;
        ScaleStyle style;
    } kStyles[] = {{"Circle", ScaleStyle::Circle},
                   {"Square", ScaleStyle::Square},
                   {"Line", ScaleStyle::Line}};
    for (const auto& entry : kStyles) {
        if (EqualsIgnoreAsciiCase(text, entry.name)) {
            style = entry.style;
            return 1;
        }
    }
    return 0;
}

// A scale has no Function: whatever its section says there is ignored.
int ReadScale(SkinBuildContext& context, Skin&, int handle, int index, ScaleElement& scale) {
    const SkinDocument& document = context.document;
    ReadElementHeader(document, handle, index, scale);
    const char* style = GetString(document, "Style", handle, nullptr);
    // Null tells an absent key from a wrong one: an empty Style= gives a non-null empty text and
    // ends as StyleUnknown.
    if (style == nullptr) return RejectSection(context, handle, SectionFault::StyleMissing);
    if (!StyleFromText(style, scale.style)) {
        return RejectSection(context, handle, SectionFault::StyleUnknown);
    }
    scale.points = GetInt(document, "Points", handle, 12);
    if (scale.points != 12 && scale.points != 60) {
        return RejectSection(context, handle, SectionFault::PointsNot12Or60);
    }
    const Point at = ReadElementPosition(document, handle);
    scale.x = at.x;
    scale.y = at.y;
    // A default of 0 makes a missing Radius or Size fail the same tests as a zero or negative one,
    // unlike Points, where a missing key gives a valid 12.
    scale.radius = GetInt(document, "Radius", handle, 0);
    scale.size = GetInt(document, "Size", handle, 0);
    if (scale.radius <= 0) return RejectSection(context, handle, SectionFault::RadiusNotPositive);
    if (scale.size <= 0) return RejectSection(context, handle, SectionFault::MarkSizeNotPositive);
    const int colour = GetColor(document, "MarkColor", handle, 0);
    int alpha = 255;
    if (!ReadElementAlpha(document, handle, alpha)) {
        return RejectSection(context, handle, SectionFault::AlphaNotPositive);
    }
    scale.brush = SolidBrush{MakeArgb(colour, alpha)};
    return 1;
}

}  // namespace

int LoadScales(SkinBuildContext& context, Skin& skin) {
    return LoadElementSections(context, skin, "Scale", skin.scales, ReadScale);
}

}  // namespace ostrel
