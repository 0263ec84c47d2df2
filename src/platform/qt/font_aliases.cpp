#include "platform/qt/font_aliases.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>

// Resources of a static library must be registered by hand.
static void RegisterFontResources() { Q_INIT_RESOURCE(fonts); }

namespace ostrel {
namespace {

QByteArray AliasFileText() {
    static const bool registered = (RegisterFontResources(), true);
    (void)registered;
    QFile file(QStringLiteral(":/ostrel/fonts/ostrel-fonts.conf"));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

}  // namespace

int InstallFontAliases() {
    const QByteArray text = AliasFileText();
    if (text.isEmpty()) return 0;
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr) return 0;
    return FcConfigParseAndLoadFromMemory(
               config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) == FcTrue
               ? 1
               : 0;
}

QStringList FontAliasFaces() {
    QStringList faces;
    QXmlStreamReader xml(AliasFileText());
    int depth = 0;
    int aliasDepth = -1;
    bool aliasNamed = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("alias")) {
                aliasDepth = depth;
                aliasNamed = false;
            } else if (depth == aliasDepth + 1 && !aliasNamed &&
                       xml.name() == QLatin1String("family")) {
                // The first family directly inside an alias is the name it gives.
                faces.append(xml.readElementText().trimmed());
                aliasNamed = true;
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == aliasDepth) aliasDepth = -1;
            --depth;
        }
    }
    return faces;
}

}  // namespace ostrel
