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

// How the face a skin names was found on this system.
enum class FontFaceMatch : int {
    Named = 0,       // installed under that name
    Substitute = 1,  // not installed; drawn in the free face made to stand in for it
    Closest = 2,     // neither; drawn in the system's closest face of that weight and style
};

struct FontCreation {
    std::unique_ptr<Font> font;  // null unless status is Ok
    FontStatus status = FontStatus::FontFamilyNotFound;
    FontFaceMatch match = FontFaceMatch::Named;
    std::string usedFace;  // the face the font draws in, when there is a font
};

class FontProvider {
public:
    virtual ~FontProvider() = default;

    // `face` is the face a skin names; `emSizePoints` is the em size in points
    // at the screen's resolution. A face that is not installed is drawn in its
    // stand-in, or else in the closest installed face: text is never left out
    // while any font exists. No font at all, an empty face or an em size that
    // is not positive give no font and a non-zero status.
    virtual FontCreation CreateFont(const std::string& face, float emSizePoints, int style) = 0;

    // Horizontal dots per inch of the screen; 0 when it cannot be read.
    virtual int ScreenDpi() = 0;
};

}  // namespace ostrel
