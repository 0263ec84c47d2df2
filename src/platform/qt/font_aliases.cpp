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
    // The static's initialiser registers the resources on the first call only, before the ":/"
    // path is opened.
    static const bool registered = (RegisterFontResources(), true);
    (void)registered;
    QFile file(QStringLiteral(":/ostrel/fonts/ostrel-fonts.conf"));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

}  // namespace

int InstallFontAliases() {
    const QByteArray text = AliasFileText();
    // A resource that cannot be opened also arrives here as empty text.
    if (text.isEmpty()) return 0;
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr) return 0;
    return FcConfigParseAndLoadFromMemory(
               config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) == FcTrue
               ? 1
               : 0;
}

QList<FontAlias> FontAliases() {
    QList<FontAlias> aliases;
    QXmlStreamReader xml(AliasFileText());
    bool inAlias = false;
    bool inAccept = false;
    // Malformed XML also ends the loop, and the aliases read so far are returned.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("alias")) {
                aliases.append(FontAlias());
                inAlias = true;
            } else if (xml.name() == QLatin1String("accept") && inAlias) {
                inAccept = true;
            } else if (xml.name() == QLatin1String("family") && inAlias) {
                const QString family = xml.readElementText().trimmed();
                // inAlias is set only after an append, so the list has a last element. Family A
                // followed by an accept holding B and C gives face A, standIns B, C.
                FontAlias& alias = aliases.back();
                // The family directly inside the alias is the name it gives.
                if (inAccept) {
                    alias.standIns.append(family);
                } else if (alias.face.isEmpty()) {
                    alias.face = family;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("alias")) inAlias = false;
            if (xml.name() == QLatin1String("accept")) inAccept = false;
        }
    }
    return aliases;
}

QStringList FontAliasFaces() {
    QStringList faces;
    // An alias without a face adds an empty string, keeping indexes equal to those of FontAliases.
    for (const FontAlias& alias : FontAliases()) faces.append(alias.face);
    return faces;
}

}  // namespace ostrel
