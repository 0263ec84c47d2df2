/*
 * Holds the shared dark colour scheme and adds the common parts of a skin: its header buttons,
 * icon and description. The button row takes its looks from the theme and its pixels from the
 * finished background, so the background has to be drawn before the buttons are added.
 */
#include "skingen/theme.h"

namespace ostrel::skingen {

// The two fonts copy t.text and t.muted, so those colours must be set before them.
Theme Graphite() {
    Theme t;
    t.panel = {Rgb(0x1f2633, 242), Rgb(0x121721, 242), Rgb(0x000000, 170), Rgb(0xffffff, 46), 10};
    t.well = {Rgb(0x0b0f16), Rgb(0x2a3342), 3};
    t.text = Rgb(0xe6eaf0);
    t.muted = Rgb(0x8a94a6);
    t.rule = Rgb(0xffffff, 20);
    t.cpu = Rgb(0x38bdf8);
    t.core1 = Rgb(0xf472b6);
    t.core2 = Rgb(0xfbbf24);
    t.core3 = Rgb(0xa3e635);
    t.core4 = Rgb(0xc4b5fd);
    t.memory = Rgb(0xa78bfa);
    t.swap = Rgb(0x818cf8);
    t.down = Rgb(0x34d399);
    t.up = Rgb(0xfb923c);
    t.disk = Rgb(0xfbbf24);
    t.battery = Rgb(0xa3e635);
    t.button = {Rgb(0x8a94a6), Rgb(0xffffff), Rgb(0xffffff, 38), Rgb(0xffffff, 20), 1.0};
    t.closeButton = {Rgb(0x8a94a6), Rgb(0xffffff), Rgb(0xe5484d), Rgb(0xb4343a), 1.0};
    t.value = TextFont{"DejaVu Sans", 9, false, t.text, "Left"};
    t.caption = TextFont{"DejaVu Sans", 7, true, t.muted, "Left"};
    return t;
}

void AddHeaderButtons(SkinOutput& skin, IniFile& ini, const Theme& t, const QImage& back, QPoint rightTop, int size,
                      const std::vector<HeaderButton>& buttons, const std::string& target) {
    int n = static_cast<int>(buttons.size());
    for (int i = 0; i < n; ++i) {
        const HeaderButton& b = buttons[static_cast<size_t>(i)];
        // Counts back from the right edge: three buttons of 16 ending at 200 start at 148, 166 and
        // 184. The same rectangle cuts the background and places the button, so the strip lands on
        // the pixels it was copied from.
        QRect at(rightTop.x() - (n - i) * size - (n - 1 - i) * 2, rightTop.y(), size, size);
        // The function is a C string; without the std::string, == would compare addresses.
        bool close = std::string(b.function) == "Exit";
        skin.AddImage(b.file, ButtonStrip(Crop(back, at), b.glyph, close ? t.closeButton : t.button));
        Section& s = AddButton(ini, std::string("Button") + b.function, at.topLeft(), b.function, b.file);
        if (std::string(b.function) == "SkinChange") s.Set("Skin", target);
    }
}

void AddSkinFiles(SkinOutput& skin, const std::string& description, QColor tileTop, QColor tileBottom,
                  QColor trace) {
    skin.AddFile("icon.ico", IcoFile({MarkIcon(16, tileTop, tileBottom, trace), MarkIcon(32, tileTop, tileBottom, trace)}));
    skin.AddFile("description.txt", description);
}

}  // namespace ostrel::skingen
