#include "platform/qt/qt_font_provider.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/font_aliases.h"

namespace ostrel {

QtFontProvider::QtFontProvider() {
    for (const QString& family : QFontDatabase::families()) knownFaces_.insert(family.toLower());
    for (const QString& alias : FontAliasFaces()) knownFaces_.insert(alias.toLower());
}

bool QtFontProvider::IsInstalled(const QString& face) const {
    return !face.isEmpty() && knownFaces_.contains(face.toLower());
}

FontCreation QtFontProvider::CreateFont(const std::string& face, float emSizePoints, int style) {
    FontCreation result;
    const QString family = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    if (!IsInstalled(family)) {
        result.status = FontStatus::FontFamilyNotFound;
        return result;
    }
    if (!(emSizePoints > 0)) {
        result.status = FontStatus::InvalidParameter;
        return result;
    }
    const int dpi = ScreenDpi() > 0 ? ScreenDpi() : kQtCanvasDpi;
    QFont font;
    font.setFamilies({family});
    font.setPointSizeF(static_cast<double>(emSizePoints) * dpi / kQtCanvasDpi);
    font.setBold((style & kFontBold) != 0);
    font.setItalic((style & kFontItalic) != 0);
    font.setUnderline((style & kFontUnderline) != 0);
    result.font = std::make_unique<QtFont>(font);
    result.status = FontStatus::Ok;
    return result;
}

int QtFontProvider::ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 0;
    return qRound(screen->logicalDotsPerInchX());
}

}  // namespace ostrel
