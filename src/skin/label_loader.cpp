/*
 * Turns the label sections of a skin document into LabelElements. LoadLabels walks the sections
 * and ReadLabel fills one label or rejects it with a fault. The function decides most of what
 * follows: which selector key is read, which units are known, what the format may hold and whether
 * a strip of digit images can show the value. Function, style, selector, unit and format are read
 * in that order, since later ones depend on earlier ones. Font or images come last, so a rejected
 * section loads none.
 */
#include "skin/label_loader.h"

#include "metrics/extra_metrics.h"
#include "metrics/format_date.h"
#include "metrics/format_number.h"
#include "metrics/format_text.h"
#include "base/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/font_cache.h"
#include "skin/function_selector.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "skin/skin_text_limit.h"

namespace ostrel {
namespace {

// Applies to the stored format with its braces, including those ReadFormat adds.
constexpr size_t kLabelFormatMaxBytes = 99;
constexpr int kTextBrushAlpha = 254;
constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";
constexpr const char* kDefaultDateFormat = "{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss}";

// What a label's format holds, which decides its default and its check.
enum class FormatKind { OwnText, Date, Number, Text, BatteryTime };

// Depends on the numeric order of FunctionCode, both ends included. A code added inside one of the
// spans used below takes on that group's units or selector key.
bool InRange(FunctionCode f, FunctionCode first, FunctionCode last) {
    return static_cast<int>(f) >= static_cast<int>(first) &&
           static_cast<int>(f) <= static_cast<int>(last);
}

bool Is(FunctionCode f, std::initializer_list<FunctionCode> codes) {
    for (FunctionCode c : codes) {
        if (c == f) return true;
    }
    return false;
}

using F = FunctionCode;

// Number is the fallback, so a new function that yields text or a time must be listed here, or its
// format is checked as a number's.
FormatKind FormatKindOf(FunctionCode f) {
    if (f == F::Text) return FormatKind::OwnText;
    if (f == F::Date) return FormatKind::Date;
    if (f == F::BatteryLifeTime || f == F::Uptime) return FormatKind::BatteryTime;
    if (Is(f, {F::InterfaceName, F::IpAddr, F::SubnetMask, F::MacAddr, F::Drive, F::VolumeLabel,
               F::UserName, F::ComputerName, F::TopCpuProcess, F::TopMemoryProcess, F::WifiName,
               F::Ipv6Addr})) {
        return FormatKind::Text;
    }
    return FormatKind::Number;
}

// Byte amounts whose unit defaults to Mbyte.
bool IsMemoryAmount(FunctionCode f) {
    return InRange(f, F::MemoryUsed, F::MemoryTotal) ||
           InRange(f, F::PagefileUsed, F::PagefileTotal) ||
           InRange(f, F::VirtualUsed, F::VirtualTotal);
}

// Byte amounts and rates whose unit defaults to Auto.
bool IsNetworkOrDiskAmount(FunctionCode f) {
    return InRange(f, F::NetworkUp, F::NetworkDownTotal) || InRange(f, F::DiskUsed, F::DiskTotal) ||
           Is(f, {F::TopMemoryProcessUsed, F::GpuMemoryUsed, F::GpuMemoryTotal, F::DiskReadRate,
                  F::DiskWriteRate});
}

// Texts a strip of digits cannot show.
bool NeedsFont(FunctionCode f) {
    // IpAddr and SubnetMask also have text formats but are left out here, so the Bitmap style
    // accepts them, while Ipv6Addr needs a font.
    return Is(f, {F::Text, F::InterfaceName, F::MacAddr, F::Drive, F::VolumeLabel, F::UserName,
                  F::ComputerName, F::TopCpuProcess, F::TopMemoryProcess, F::WifiName,
                  F::Ipv6Addr});
}

// The code is a plain int so that one lookup serves several enums. The numbers in each table are
// cast straight to the enum and must match its values.
struct NamedCode {
    const char* name;
    int code;
};

// The code of `text` among `names` ignoring case, or `otherwise`.
int CodeOf(std::string_view text, std::initializer_list<NamedCode> names, int otherwise) {
    for (const NamedCode& n : names) {
        if (EqualsIgnoreAsciiCase(text, n.name)) return n.code;
    }
    // Callers choose what an unknown word means: Style passes -1 to reject it, while Unit, Quality
    // and Alignment pass 0 and carry on.
    return otherwise;
}

// Byte amounts and bit rates have separate tables, and a word from the wrong one counts as
// unknown: Unit=Mbyte on NetSpeed gives code 0. Functions in neither group ignore the key.
UnitCode ReadUnit(const SkinDocument& doc, int handle, FunctionCode f) {
    const bool bytes = IsMemoryAmount(f) || IsNetworkOrDiskAmount(f);
    const bool bits = f == F::NetSpeed || f == F::WifiBitRate;
    if (!bytes && !bits) return UnitCode::None;
    const char* fallback = IsMemoryAmount(f) ? "Mbyte" : "Auto";
    const std::string_view text = GetString(doc, "Unit", handle, fallback);
    if (bytes) {
        return static_cast<UnitCode>(
            CodeOf(text, {{"Byte", 1}, {"Kbyte", 2}, {"Mbyte", 3}, {"Gbyte", 4}, {"Auto", 9}}, 0));
    }
    return static_cast<UnitCode>(
        CodeOf(text, {{"bps", 5}, {"Kbps", 6}, {"Mbps", 7}, {"Gbps", 8}, {"Auto", 9}}, 0));
}

// The default for numbers depends on the unit, so ReadUnit must have run before. Text labels take
// their words from `Text`, the others from `Format`.
std::string_view ReadFormatValue(const SkinDocument& doc, int handle, FunctionCode f,
                                 UnitCode unit) {
    switch (FormatKindOf(f)) {
        case FormatKind::OwnText:
            return GetString(doc, "Text", handle, "");
        case FormatKind::Date:
            return GetString(doc, "Format", handle, kDefaultDateFormat);
        case FormatKind::Number:
            return GetString(doc, "Format", handle, unit == UnitCode::Auto ? "{#.#}" : "{#}");
        case FormatKind::Text:
            return GetString(doc, "Format", handle, "{@}");
        case FormatKind::BatteryTime:
            return GetString(doc, "Format", handle, "{hh}:{nn}");
    }
    return {};
}

// Own text holds no token that must be checked, so it passes whatever it says.
int PassesFormatCheck(FormatKind kind, std::string_view format) {
    switch (kind) {
        case FormatKind::OwnText:
            return 1;
        case FormatKind::Date:
            return CheckDateFormat(format);
        case FormatKind::Number:
            return CheckNumberFormat(format);
        case FormatKind::Text:
            return CheckTextFormat(format);
        case FormatKind::BatteryTime:
            return CheckBatteryTimeFormat(format);
    }
    return 0;
}

// Stores the format; 0 when a format that must hold one bare token does not.
// A value without "{" is one token written without its braces.
int ReadFormat(const SkinDocument& doc, int handle, LabelElement& label) {
    const FormatKind kind = FormatKindOf(label.function);
    const std::string_view value = ReadFormatValue(doc, handle, label.function, label.unit);
    // Taken from the value as written, because after wrapping every format would have a brace and
    // the choice of check below would be lost.
    const bool braced = value.find('{') != std::string_view::npos;
    if (kind == FormatKind::OwnText || braced) {
        label.format = std::string(SkinTextPrefix(value, doc.encoding, kLabelFormatMaxBytes));
    } else {
        // Format=#.# becomes {#.#}. The cut comes after wrapping, so a value of 97 bytes just fits
        // with its braces, while a longer one loses at least the closing brace before it is
        // checked.
        const std::string wrapped = std::string("{").append(value).append("}");
        label.format = std::string(SkinTextPrefix(wrapped, doc.encoding, kLabelFormatMaxBytes));
    }
    // A Text-style format with braces is stored unchecked, so it may mix words and tokens, as in
    // "CPU {#}". A Bitmap label is checked with or without braces, and so is a value that was
    // wrapped here.
    const bool checked = label.style == LabelStyle::Bitmap || !braced;
    return checked ? PassesFormatCheck(kind, label.format) : 1;
}

// CPU, interface and drive functions go directly to their key's reader. Returns 0 when the value
// rejects the section; functions without a selector key get 0 as selector and pass.
int ReadSelector(const SkinDocument& doc, int handle, Skin& skin, LabelElement& label) {
    const FunctionCode f = label.function;
    if (f == F::CpuUsage) return ReadCpuSelector(doc, handle, label.selector);
    if (InRange(f, F::InterfaceNo, F::NetworkDownTotal)) {
        return ReadInterfaceSelector(doc, handle, skin, label.selector);
    }
    if (InRange(f, F::Drive, F::DiskFreePercent))
        return ReadDiskSelector(doc, handle, label.selector);
    // Goes through ReadFunctionSelector, not a key reader, because that call also records the need
    // in skin.extraNeeds.
    if (ExtraNeedOf(f) != 0) return ReadFunctionSelector(doc, handle, skin, f, label.selector);
    label.selector = 0;
    return 1;
}

// Nothing here rejects the label: a font that could not be made leaves it in place, drawing
// nothing, and unknown or negative values fall back to defaults.
void ReadTextStyle(SkinBuildContext& context, int handle, LabelElement& label) {
    const SkinDocument& doc = context.document;
    const int size = GetInt(doc, "FontSize", handle, 9);
    const int underline = GetBool(doc, "Underline", handle);
    const int italic = GetBool(doc, "Italic", handle);
    const int bold = GetBool(doc, "Bold", handle);
    const char* face = GetString(doc, "FontName", handle, kDefaultFace);
    // Size and the three style bits are all ints, so swapping two of them would still compile; the
    // order is size, bold, italic, underline.
    label.font =
        GetSkinFont(context.caches.fonts, context.fontProvider, face, size, bold, italic, underline);
    // Diagnostics are optional. The report is made for each label, even when the cache already
    // held the font, so every section using a failed or replaced face can be named.
    if (context.diagnostics != nullptr && label.font != nullptr) {
        context.diagnostics->FontMade(handle, face, *label.font);
    }
    label.quality = static_cast<LabelQuality>(
        CodeOf(GetString(doc, "Quality", handle, "Default"),
               {{"Default", 0}, {"Antialiased", 4}, {"NonAntialiased", 3}}, 0));
    // A negative width becomes 0, which means no limit.
    label.width = std::max(0, GetInt(doc, "Width", handle, 0));
    // Alpha 254 rather than 255, as skins have always been drawn.
    label.brush = SolidBrush{MakeArgb(GetColor(doc, "TextColor", handle, 0), kTextBrushAlpha)};
}

// Fills the slots in UnitImageSlot order: plain, K, M, G. An image that cannot be loaded leaves
// its slot null and the label is still accepted.
void ReadUnitImages(SkinBuildContext& context, const Skin& skin, int handle, LabelElement& label) {
    const FunctionCode f = label.function;
    const bool autoUnit = label.unit == UnitCode::Auto;
    auto load = [&](std::string_view key) { return LoadElementImage(context, skin, handle, key); };
    // These values carry no unit, so all four slots stay null and no unit key is looked up.
    if (Is(f, {F::InterfaceNo, F::IpAddr, F::SubnetMask})) return;
    // With the Auto unit the scale can change while the skin runs, so an image for each scale is
    // loaded up front.
    if (autoUnit && (IsMemoryAmount(f) || IsNetworkOrDiskAmount(f))) {
        label.unitImages = {load("ByteBitmap"), load("KbyteBitmap"), load("MbyteBitmap"),
                            load("GbyteBitmap")};
    } else if (autoUnit && f == F::NetSpeed) {
        label.unitImages = {load("BpsBitmap"), load("KbpsBitmap"), load("MbpsBitmap"),
                            load("GbpsBitmap")};
    } else {
        // One image serves a fixed unit, and it goes in the plain slot whatever that unit is: a
        // label with Unit=Mbyte has its image in slot 0, not in kUnitImageM.
        label.unitImages = {load("UnitBitmap"), nullptr, nullptr, nullptr};
    }
}

void ReadBitmapStyle(SkinBuildContext& context, const Skin& skin, int handle, LabelElement& label) {
    label.transColor = GetColor(context.document, "TransColor", handle, -1);
    // Unlike a bar graph without its image, a label without its strip is not rejected; fontStrip
    // is then null, and drawing code must allow for that.
    label.fontStrip = LoadElementImage(context, skin, handle, "FontBitmap");
    ReadUnitImages(context, skin, handle, label);
}

// The label of one section, or 0 when the section is rejected.
int ReadLabel(SkinBuildContext& context, Skin& skin, int handle, LabelElement& label) {
    const SkinDocument& doc = context.document;
    // The index is the number of labels accepted so far, so a rejected section uses none up: if
    // the second of three is rejected, the third gets index 1.
    ReadElementHeader(doc, handle, static_cast<int>(skin.labels.size()), label);
    // A section without Function is a Text label; only a name that is unknown or not allowed for
    // labels rejects it.
    if (!FindFunctionCode(GetString(doc, "Function", handle, "Text"), kUseLabel, label.function)) {
        return RejectSection(context, handle, SectionFault::FunctionUnknown);
    }
    // "Image" is another spelling of "Bitmap". No style has the code -1, so it marks an unknown
    // word.
    const int style = CodeOf(GetString(doc, "Style", handle, "Text"),
                             {{"Text", 0}, {"Bitmap", 1}, {"Image", 1}}, -1);
    if (style < 0) return RejectSection(context, handle, SectionFault::StyleUnknown);
    label.style = static_cast<LabelStyle>(style);
    if (label.style == LabelStyle::Bitmap && NeedsFont(label.function)) {
        return RejectSection(context, handle, SectionFault::BitmapNeedsFont);
    }
    if (!ReadSelector(doc, handle, skin, label)) {
        return RejectSection(context, handle, SelectorFault(label.function));
    }
    // Must come before ReadFormat, which picks the default number format by label.unit.
    label.unit = ReadUnit(doc, handle, label.function);
    if (!ReadFormat(doc, handle, label)) {
        return RejectSection(context, handle, SectionFault::FormatNotOneToken);
    }
    const Point position = ReadElementPosition(doc, handle);
    label.x = position.x;
    label.y = position.y;
    // An unknown word aligns left and does not reject the section.
    label.alignment =
        static_cast<LabelAlignment>(CodeOf(GetString(doc, "Alignment", handle, "Left"),
                                           {{"Left", 0}, {"Right", 1}, {"Center", 2}}, 0));
    if (label.style == LabelStyle::Text) {
        ReadTextStyle(context, handle, label);
    } else {
        ReadBitmapStyle(context, skin, handle, label);
    }
    return 1;
}

}  // namespace

// The cursor that NextSection moves on is also the handle by which the section's keys are read.
// Each section starts from a fresh LabelElement, so nothing of a rejected one carries over, and a
// rejection does not stop the loop.
int LoadLabels(SkinBuildContext& context, Skin& skin) {
    int cursor = 0;
    while (NextSection(context.document, "Label", cursor)) {
        LabelElement label;
        if (ReadLabel(context, skin, cursor, label)) skin.labels.push_back(std::move(label));
    }
    return 1;
}

}  // namespace ostrel
