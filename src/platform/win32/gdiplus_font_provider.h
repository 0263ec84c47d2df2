#pragma once
#include <memory>
#include <string>

#include "platform/font_provider.h"

namespace Gdiplus {
class Font;
}

namespace ostrel {

// The resolution canvases draw at, so a point is the same number of pixels on
// every surface whatever the screen says.
inline constexpr int kGdiplusCanvasDpi = 96;

// A GDI+ font, drawn by GdiplusCanvas.
class GdiplusFont final : public Font {
public:
    explicit GdiplusFont(std::unique_ptr<Gdiplus::Font> font);
    ~GdiplusFont() override;
    const Gdiplus::Font& font() const { return *font_; }

private:
    std::unique_ptr<Gdiplus::Font> font_;
};

// Fonts by face from the families GDI+ knows (the installed fonts). A face
// that is not installed is drawn in the system's sans-serif family.
class GdiplusFontProvider final : public FontProvider {
public:
    // `fixedDpi` above 0 stands for the screen's resolution.
    explicit GdiplusFontProvider(int fixedDpi = 0) : fixedDpi_(fixedDpi) {}
    FontCreation CreateFont(const std::string& face, float emSizePoints, int style) override;
    int ScreenDpi() override;

private:
    int fixedDpi_;
};

}  // namespace ostrel
