#pragma once
#include <QStringList>

namespace ostrel {

// Adds the program's face aliases (fonts/ostrel-fonts.conf, built in) to
// fontconfig's current configuration. Call once before the QApplication is
// made, so Qt's font matching sees them from the start. 1 on success.
int InstallFontAliases();

// The face names the aliases give, as written in the alias file.
QStringList FontAliasFaces();

}  // namespace ostrel
