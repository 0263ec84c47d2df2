/*
 * Turns a face name, an em size and style bits into a QFont, and reports how the face was matched
 * and what Qt draws in. The name is checked before the size, so a call with both wrong gets
 * FontFamilyNotFound; on failure the result holds no font.
 */
#include "platform/qt/qt_font_provider.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/font_face_match.h"

namespace ostrel {

FontCreation QtFontProvider::CreateFont(const std::string& face, float emSizePoints, int style) {
    FontCreation result;
    const QString named = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    const bool bold = (style & kFontBold) != 0;
    const bool italic = (style & kFontItalic) != 0;
    FontFaceFound found;
    if (named.trimmed().isEmpty() || !FindFontFace(named, bold, italic, found)) {
        result.status = FontStatus::FontFamilyNotFound;
        return result;
    }
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(emSizePoints > 0)) {
        result.status = FontStatus::InvalidParameter;
        return result;
    }
    const int dpi = ScreenDpi() > 0 ? ScreenDpi() : kQtCanvasDpi;
    QFont font;
    // The family fontconfig chose, by the name that says which variant it is.
    font.setFamilies({found.family});
    // At 144 dpi, 12 points become 12 * 144 / 96 = 18, which is 24 pixels on the 96 dpi canvas, as
    // 12 points are at 144 dpi.
    font.setPointSizeF(static_cast<double>(emSizePoints) * dpi / kQtCanvasDpi);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline((style & kFontUnderline) != 0);
    result.font = std::make_unique<QtFont>(font);
    result.status = FontStatus::Ok;
    result.match = found.match;
    // What Qt draws in, by the name its font database gives it.
    result.usedFace = QFontInfo(font).family().toStdString();
    return result;
}

int QtFontProvider::ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 0;
    return qRound(screen->logicalDotsPerInchX());
}

}  // namespace ostrel
