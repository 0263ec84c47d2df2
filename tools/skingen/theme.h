#pragma once
#include <QColor>
#include <string>
#include <vector>

#include "skingen/canvas_kit.h"
#include "skingen/sections.h"
#include "skingen/strips.h"

namespace ostrel::skingen {

// The dark glass look shared by Default, Net & Disk and Sidebar: one set of
// colours so that the skins read as one family.
struct Theme {
    PanelLook panel;
    WellLook well;
    QColor text;       // values
    QColor muted;      // secondary text
    QColor rule;       // separators
    QColor cpu, core1, core2, core3, core4;
    QColor memory, swap, down, up, disk, battery;
    ButtonLook button;
    ButtonLook closeButton;
    TextFont value;    // 9 pt values
    TextFont caption;  // 7 pt bold section names
};

Theme Graphite();

// Window buttons in a row ending at `right`, two pixels apart: their strips
// are drawn over the background and their sections added. A SkinChange
// button switches to `target`.
struct HeaderButton {
    const char* function;
    ButtonGlyph glyph;
    const char* file;
};
void AddHeaderButtons(SkinOutput& skin, IniFile& ini, const Theme& t, const QImage& back, QPoint rightTop, int size,
                      const std::vector<HeaderButton>& buttons, const std::string& target);

// Icon (16 and 32 pixels) and description text every skin carries.
void AddSkinFiles(SkinOutput& skin, const std::string& description, QColor tileTop, QColor tileBottom,
                  QColor trace);

}  // namespace ostrel::skingen
