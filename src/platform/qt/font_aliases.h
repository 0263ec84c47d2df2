#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace ostrel {

// Adds the program's face aliases (fonts/ostrel-fonts.conf, built in) to
// fontconfig's current configuration. Call once before the QApplication is
// made, so Qt's font matching sees them from the start. 1 on success.
int InstallFontAliases();

// One alias of the file: the face a skin writes and the free faces that stand
// in for it, best first.
struct FontAlias {
    QString face;
    QStringList standIns;
};

// The aliases of the file, in its order.
QList<FontAlias> FontAliases();

// The face names the aliases give, as written in the alias file.
QStringList FontAliasFaces();

}  // namespace ostrel
