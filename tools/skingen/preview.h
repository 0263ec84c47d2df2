#pragma once
#include <QImage>

#include "skingen/skin_output.h"

namespace ostrel::skingen {

// A design aid, not the program's renderer: composes one skin from the
// generator's own sections with made-up values (10:08:36, CPU near 40 %,
// one network interface, one drive, a battery in use) so that a layout can be
// judged before the real painters exist. ostrel-skinshot is the reference.
QImage PreviewSkin(const SkinOutput& skin, const IniFile& ini);

// The preview over a desktop-like backdrop, enlarged, for looking at.
QImage PreviewSheet(const QImage& frame, int scale);

}  // namespace ostrel::skingen
