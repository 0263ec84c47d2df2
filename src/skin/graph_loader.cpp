#include "skin/graph_loader.h"

#include <algorithm>

#include "metrics/metric_store.h"
#include "shell/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/element_sections.h"
#include "skin/function_selector.h"

namespace ostrel {
namespace {

using F = FunctionCode;

bool Is(std::string_view text, std::string_view a, std::string_view b) {
    return EqualsIgnoreAsciiCase(text, a) || EqualsIgnoreAsciiCase(text, b);
}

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

GraphDirection DirectionFromText(GraphStyle style, std::string_view text) {
    if (IsVerticalStyle(style)) {
        return Is(text, "Down", "TopBottom") ? GraphDirection::TopBottom : GraphDirection::BottomTop;
    }
    return Is(text, "Left", "RightLeft") ? GraphDirection::RightLeft : GraphDirection::LeftRight;
}

GraphScroll ScrollFromText(GraphStyle style, std::string_view text) {
    if (IsVerticalStyle(style)) {
        return Is(text, "Left", "RightLeft") ? GraphScroll::RightLeft : GraphScroll::LeftRight;
    }
    return Is(text, "Down", "TopBottom") ? GraphScroll::TopBottom : GraphScroll::BottomTop;
}

// The drive percentages have no history: one sample is all there is.
int GraphCountFor(FunctionCode function, int key) {
    if (function == F::DiskUsedPercent || function == F::DiskFreePercent) return 1;
    return std::min(key, HistoryLength);
}

int ReadBarStyle(SkinBuildContext& context, const Skin& skin, int handle, GraphElement& graph) {
    graph.barImage = LoadElementImage(context, skin, handle, "Bitmap");
    if (graph.barImage == nullptr) return 0;
    graph.pitch = std::max(GetInt(context.document, "Pitch", handle, 1), 1);
    return 1;
}

int ReadLineStyle(const SkinDocument& document, int handle, GraphElement& graph) {
    const int colour = GetColor(document, "LineColor", handle, 0);
    int alpha = 255;
    if (!ReadElementAlpha(document, handle, alpha)) return 0;
    graph.pen.argb = MakeArgb(colour, alpha);
    graph.pen.width = static_cast<float>(std::max(GetInt(document, "Width", handle, 1), 1));
    graph.pen.join = LineJoin::Round;
    graph.range = GetInt(document, "Range", handle, 0);
    return graph.range > 0 ? 1 : 0;
}

int ReadGraph(SkinBuildContext& context, Skin& skin, int handle, int index, GraphElement& graph) {
    const SkinDocument& document = context.document;
    ReadElementHeader(document, handle, index, graph);
    const char* function = GetString(document, "Function", handle, nullptr);
    if (function == nullptr || !FindFunctionCode(function, kUseGraph, graph.function)) return 0;
    if (!StyleFromText(GetString(document, "Style", handle, nullptr), graph.style)) return 0;
    if (!ReadFunctionSelector(document, handle, skin, graph.function, graph.selector)) return 0;
    const int styleRead = IsBarStyle(graph.style) ? ReadBarStyle(context, skin, handle, graph)
                                                  : ReadLineStyle(document, handle, graph);
    if (!styleRead) return 0;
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
