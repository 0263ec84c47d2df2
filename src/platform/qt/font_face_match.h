#pragma once
#include <QString>

#include "platform/font_provider.h"

namespace ostrel {

// The family a face is drawn in and how it was found.
struct FontFaceFound {
    QString family;
    FontFaceMatch match = FontFaceMatch::Named;
};

// Asks fontconfig, with the program's aliases and the system's own rules, for
// the font it draws `face` in at that weight and slant: the face itself when it
// is installed (under any of its names, compared ignoring case and blanks as
// fontconfig compares them), else the face's stand-in from the aliases, else
// the closest installed face. 1, or 0 when the system has no font at all.
int FindFontFace(const QString& face, bool bold, bool italic, FontFaceFound& found);

}  // namespace ostrel
