#include "platform/qt/font_face_match.h"

#include <fontconfig/fontconfig.h>

#include <QList>
#include <QStringList>

#include "platform/qt/font_aliases.h"

namespace ostrel {
namespace {

QString Folded(const QString& family) {
    QString folded = family.toCaseFolded();
    folded.remove(QLatin1Char(' '));
    return folded;
}

bool SameFamily(const QString& a, const QString& b) { return Folded(a) == Folded(b); }

// Every family name of a matched font: a face has one per language it is
// named in ("IPAGothic", "IPAゴシック"), and a width variant also carries its
// own ("DejaVu Sans", "DejaVu Sans Condensed").
QStringList FamiliesOf(FcPattern* font) {
    QStringList families;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        families.append(QString::fromUtf8(reinterpret_cast<const char*>(name)));
    }
    return families;
}

const FontAlias* AliasOf(const QString& face) {
    static const QList<FontAlias> aliases = FontAliases();
    for (const FontAlias& alias : aliases) {
        if (SameFamily(alias.face, face)) return &alias;
    }
    return nullptr;
}

// Of a matched font's names, the one to hand on, and what it is to the face:
// the face itself when the font has that name, else a stand-in the aliases
// name (so a width variant goes by its own name), else the font's first name.
FontFaceFound Classified(const QString& face, const QStringList& families) {
    for (const QString& family : families) {
        if (SameFamily(family, face)) return {family, FontFaceMatch::Named};
    }
    if (const FontAlias* alias = AliasOf(face)) {
        for (const QString& standIn : alias->standIns) {
            for (const QString& family : families) {
                if (SameFamily(family, standIn)) return {family, FontFaceMatch::Substitute};
            }
        }
    }
    return {families.front(), FontFaceMatch::Closest};
}

}  // namespace

int FindFontFace(const QString& face, bool bold, bool italic, FontFaceFound& found) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return 0;
    const QByteArray name = face.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (font == nullptr) return 0;
    const QStringList families = FamiliesOf(font);
    FcPatternDestroy(font);
    if (families.isEmpty()) return 0;
    found = Classified(face, families);
    return 1;
}

}  // namespace ostrel
