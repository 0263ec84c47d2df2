#pragma once
#include <QFont>
#include <QString>

#include "platform/font_provider.h"

namespace ostrel {

// The resolution the Qt canvas lays its surfaces out at. Fonts carry point
// sizes meant for it, so text has the pixel size the em size gives at the
// screen's own resolution.
inline constexpr int kQtCanvasDpi = 96;

class QtFont final : public Font {
public:
    explicit QtFont(const QFont& font) : font_(font) {}
    const QFont& font() const { return font_; }

private:
    QFont font_;
};

// Needs a QGuiApplication. A face is looked up through fontconfig with the
// program's face aliases (FindFontFace), so a skin's face is drawn in itself,
// its stand-in or the closest installed face, never in nothing.
class QtFontProvider final : public FontProvider {
public:
    FontCreation CreateFont(const std::string& face, float emSizePoints, int style) override;
    int ScreenDpi() override;
};

}  // namespace ostrel
