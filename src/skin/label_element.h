#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "base/surface.h"
#include "skin/element_header.h"
#include "metrics/function_code.h"

namespace ostrel {

struct SkinFont;

enum class LabelStyle : int {
    Text = 0,    // drawn with a font
    Bitmap = 1,  // drawn with a strip of digit images
};

// Where `x` stands: the left edge, the right edge or the centre of the text.
enum class LabelAlignment : int {
    Left = 0,
    Right = 1,
    Center = 2,
};

// The `Quality` codes, each mapped to a text rendering hint when drawn.
enum class LabelQuality : int {
    Default = 0,
    NonAntialiased = 3,
    Antialiased = 4,
};

// Unit images of a bitmap-font label, in this order.
enum UnitImageSlot : int {
    kUnitImagePlain = 0,
    kUnitImageK = 1,
    kUnitImageM = 2,
    kUnitImageG = 3,
};

// The unit images of a bitmap-font label by UnitImageSlot; any may be absent.
using UnitImages = std::array<const Surface*, 4>;

// One accepted [Label] section. The fields of the style not in use stay empty.
struct LabelElement : ElementHeader {
    LabelElement() { kind = ElementKind::Label; }

    FunctionCode function = FunctionCode::Text;
    LabelStyle style = LabelStyle::Text;
    // `Cpu` (-1 whole system, 0..12 counter entry) for CpuUsage, the interface
    // number for the interface functions, the drive number for the drive ones.
    int selector = 0;
    // The text to show for Text labels, otherwise the format to expand.
    std::string format;
    LabelAlignment alignment = LabelAlignment::Left;
    UnitCode unit = UnitCode::None;
    int x = 0;
    int y = 0;

    // Text style.
    int width = 0;                   // widest the text may be; 0 for no limit
    const SkinFont* font = nullptr;  // from the font cache; none draws nothing
    SolidBrush brush{0};
    LabelQuality quality = LabelQuality::Default;

    // Bitmap style; the images belong to the image cache.
    const Surface* fontStrip = nullptr;
    UnitImages unitImages{};
    int transColor = -1;  // colour value, or -1 for none
};

}  // namespace ostrel
