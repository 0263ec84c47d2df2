/*
 * Turns the graph sections of a skin document into GraphElements. LoadGraphs hands ReadGraph to
 * the shared section loop, and ReadGraph fills one element or rejects its section with a fault.
 * Function and Style are settled first, because the selector depends on the function, and the
 * remaining keys depend on the style: bar styles need an image, line styles a pen and a range.
 * Values that only tune the drawing are clamped or given a default instead of rejecting the
 * section.
 */
#include "skin/graph_loader.h"

#include <algorithm>

#include "metrics/metric_store.h"
#include "base/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/element_sections.h"
#include "skin/function_selector.h"

namespace ostrel {
namespace {

using F = FunctionCode;

bool Is(std::string_view text, std::string_view a, std::string_view b) {
    return EqualsIgnoreAsciiCase(text, a) || EqualsIgnoreAsciiCase(text, b);
}

// Style has no default: an unknown name returns 0 and leaves style as it was. Case is ignored, so
// "verticalbar" is accepted.
int StyleFromText(const char* text, GraphStyle& style) {
    if (text == nullptr) return 0;
    constexpr struct {
        std::string_view name;
        GraphStyle style;
    } kStyles[] = {{"VerticalBar", GraphStyle::VerticalBar},
                   {"HorizontalBar", GraphStyle::HorizontalBar},
                   {"VerticalLine", GraphStyle::VerticalLine},
                   {"HorizontalLine", GraphStyle::HorizontalLine}};
    for (const auto& entry : kStyles) {
        if (EqualsIgnoreAsciiCase(text, entry.name)) {
            style = entry.style;
            return 1;
        }
    }
    return 0;
}

// The style fixes the axis and the text only picks the way along it. "Left" on a HorizontalBar
// gives RightLeft, but on a VerticalBar it is not recognised and gives BottomTop.
GraphDirection DirectionFromText(GraphStyle style, std::string_view text) {
    if (IsVerticalStyle(style)) {
        return Is(text, "Down", "TopBottom") ? GraphDirection::TopBottom : GraphDirection::BottomTop;
    }
    return Is(text, "Left", "RightLeft") ? GraphDirection::RightLeft : GraphDirection::LeftRight;
}

// Samples follow one another across the axis their values grow on, so the words are swapped
// against DirectionFromText: a vertical style listens to "Left", a horizontal one to "Down".
GraphScroll ScrollFromText(GraphStyle style, std::string_view text) {
    if (IsVerticalStyle(style)) {
        return Is(text, "Left", "RightLeft") ? GraphScroll::RightLeft : GraphScroll::LeftRight;
    }
    return Is(text, "Down", "TopBottom") ? GraphScroll::TopBottom : GraphScroll::BottomTop;
}

// The drive percentages have no history: one sample is all there is.
int GraphCountFor(FunctionCode function, int key) {
    if (function == F::DiskUsedPercent || function == F::DiskFreePercent) return 1;
    // Caps the count at the stored history; a smaller key is passed on unchanged.
    return std::min(key, HistoryLength);
}

int ReadBarStyle(SkinBuildContext& context, const Skin& skin, int handle, GraphElement& graph) {
    graph.barImage = LoadElementImage(context, skin, handle, "Bitmap");
    // A bar graph is drawn from its image, so one that cannot be loaded rejects the whole section.
    if (graph.barImage == nullptr) {
        return RejectSection(context, handle, SectionFault::BarBitmapMissing);
    }
    // Keeps the pitch at 1 or more, as GraphElement requires: Pitch=0 becomes 1.
    graph.pitch = std::max(GetInt(context.document, "Pitch", handle, 1), 1);
    return 1;
}

int ReadLineStyle(const SkinBuildContext& context, int handle, GraphElement& graph) {
    const SkinDocument& document = context.document;
    const int colour = GetColor(document, "LineColor", handle, 0);
    int alpha = 255;
    if (!ReadElementAlpha(document, handle, alpha)) {
        return RejectSection(context, handle, SectionFault::AlphaNotPositive);
    }
    graph.pen.argb = MakeArgb(colour, alpha);
    graph.pen.width = static_cast<float>(std::max(GetInt(document, "Width", handle, 1), 1));
    graph.pen.join = LineJoin::Round;
    // Unlike Width, which is raised to 1, Range has no usable default: the fallback 0 fails the
    // test below, so a line graph must state a range of 1 or more.
    graph.range = GetInt(document, "Range", handle, 0);
    return graph.range > 0 ? 1 : RejectSection(context, handle, SectionFault::RangeNotPositive);
}

int ReadGraph(SkinBuildContext& context, Skin& skin, int handle, int index, GraphElement& graph) {
    const SkinDocument& document = context.document;
    ReadElementHeader(document, handle, index, graph);
    const char* function = GetString(document, "Function", handle, nullptr);
    if (function == nullptr) return RejectSection(context, handle, SectionFault::FunctionMissing);
    if (!FindFunctionCode(function, kUseGraph, graph.function)) {
        return RejectSection(context, handle, SectionFault::FunctionUnknown);
    }
    const char* style = GetString(document, "Style", handle, nullptr);
    if (style == nullptr) return RejectSection(context, handle, SectionFault::StyleMissing);
    if (!StyleFromText(style, graph.style)) {
        return RejectSection(context, handle, SectionFault::StyleUnknown);
    }
    // Needs graph.function, and must come before the style's reader so that a bad selector is
    // reported first and no image is loaded for it.
    if (!ReadFunctionSelector(document, handle, skin, graph.function, graph.selector)) {
        return RejectSection(context, handle, SelectorFault(graph.function));
    }
    const int styleRead = IsBarStyle(graph.style) ? ReadBarStyle(context, skin, handle, graph)
                                                  : ReadLineStyle(context, handle, graph);
    // The style's reader has already reported the fault, so it is not reported again here.
    if (!styleRead) return 0;
    // Direction and Scroll are passed on as string_view, which must not be built from a null
    // pointer; hence the non-null fallback.
    graph.direction = DirectionFromText(graph.style, GetString(document, "Direction", handle, ""));
    graph.graphCount = GraphCountFor(graph.function, GetInt(document, "GraphCount", handle, 1));
    graph.offset = std::max(GetInt(document, "Offset", handle, 0), 0);
    graph.scroll = ScrollFromText(graph.style, GetString(document, "Scroll", handle, ""));
    const Point at = ReadElementPosition(document, handle);
    graph.x = at.x;
    graph.y = at.y;
    graph.reverse = GetBool(document, "Reverse", handle);
    return 1;
}

}  // namespace

int LoadGraphs(SkinBuildContext& context, Skin& skin) {
    return LoadElementSections(context, skin, "Graph", skin.graphs, ReadGraph);
}

}  // namespace ostrel
