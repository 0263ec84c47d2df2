#pragma once
#include <QFont>
#include <QSet>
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

// Needs a QGuiApplication. Faces count as installed when Qt's font database
// lists them or the program's face aliases name them, compared ignoring case
// as the desktop the skins come from does.
class QtFontProvider final : public FontProvider {
public:
    QtFontProvider();

    FontCreation CreateFont(const std::string& face, float emSizePoints, int style) override;
    int ScreenDpi() override;

private:
    bool IsInstalled(const QString& face) const;

    QSet<QString> knownFaces_;  // folded to lower case
};

}  // namespace ostrel
