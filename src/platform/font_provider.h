#pragma once
#include <memory>
#include <string>

namespace ostrel {

// Style bits, summed.
enum FontStyleBits : int {
    kFontBold = 1,
    kFontItalic = 2,
    kFontUnderline = 4,
};

// The outcome of making a font; 0 is success. The other values keep the codes
// the program has always reported.
enum class FontStatus : int {
    Ok = 0,
    InvalidParameter = 2,
    FontFamilyNotFound = 14,
};

// A font made by a FontProvider and drawn through a Canvas of the same
// platform layer. Opaque to the core.
class Font {
public:
    virtual ~Font() = default;
};

struct FontCreation {
    std::unique_ptr<Font> font;  // null unless status is Ok
    FontStatus status = FontStatus::FontFamilyNotFound;
};

class FontProvider {
public:
    virtual ~FontProvider() = default;

    // `face` names an installed face (or one of the program's face aliases);
    // `emSizePoints` is the em size in points at the screen's resolution.
    // A face that no installed font has, or an em size that is not positive,
    // gives no font and a non-zero status.
    virtual FontCreation CreateFont(const std::string& face, float emSizePoints, int style) = 0;

    // Horizontal dots per inch of the screen; 0 when it cannot be read.
    virtual int ScreenDpi() = 0;
};

}  // namespace ostrel
