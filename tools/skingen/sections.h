#pragma once
#include <QColor>
#include <QPoint>
#include <string>

#include "resources/project_address.h"
#include "skingen/skin_output.h"

namespace ostrel::skingen {

inline constexpr const char* kAuthor = "Ostrel Monitor project";

// Shorthands for the sections every skin is made of. Each returns the section
// so that a skin can add the keys that are particular to it.
void AddInformation(IniFile& ini, const std::string& skinName, const std::string& descriptionFile,
                    const std::string& iconFile);
// cycle: "250", "500", "1000" or "None"; maxNetSpeed: "Auto" or "Sync".
void AddConfig(IniFile& ini, const std::string& cycle, const std::string& maxNetSpeed);
Section& AddBackground(IniFile& ini, const std::string& bitmap);

struct TextFont {
    std::string face = "DejaVu Sans";
    int size = 9;  // points at 96 dots per inch
    bool bold = false;
    QColor colour = Qt::white;
    std::string alignment = "Left";
};
TextFont Aligned(TextFont font, const std::string& alignment);
TextFont Sized(TextFont font, int size, bool bold);
TextFont Coloured(TextFont font, QColor colour);

Section& AddText(IniFile& ini, const std::string& name, QPoint at, const TextFont& font, const std::string& text);
// A label bound to a value; format is written as given.
Section& AddValueLabel(IniFile& ini, const std::string& name, QPoint at, const TextFont& font,
                       const std::string& function, const std::string& format);
Section& AddBitmapLabel(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                        const std::string& format, const std::string& fontBitmap, const std::string& alignment);

Section& AddPicture(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                    const std::string& bitmap);
Section& AddBarGraph(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                     const std::string& style, const std::string& bitmap, int count);
Section& AddLineGraph(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                      const std::string& style, QColor colour, int range, int count);
Section& AddHand(IniFile& ini, const std::string& name, QPoint centre, const std::string& function,
                 const std::string& style, QColor colour, int width, int length, int offset);
Section& AddScale(IniFile& ini, const std::string& name, QPoint centre, const std::string& style, int points,
                  int radius, int size, QColor colour);
Section& AddButton(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                   const std::string& bitmap);

// Frames of a picture's strip as the program counts them: fixed by the
// function, or PictureCount (10 when absent) for the percentages.
int PictureFrames(const Section& picture);
bool FramesSideBySide(const Section& picture);

}  // namespace ostrel::skingen
