/*
 * Loads Qt's own base texts for one language, "de" giving "qtbase_de"; English returns true with
 * the translator untouched, as Qt's source texts are English.
 */
#include "platform/qt/qt_translation.h"

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace ostrel {

bool LoadQtTranslation(QTranslator& translator, std::string_view language) {
    if (language == "en") return true;
    const QString name =
        QStringLiteral("qtbase_") + QString::fromUtf8(language.data(), qsizetype(language.size()));
    // Qt's loader tries "qtbase_pt_BR", then "qtbase_pt".
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace ostrel
