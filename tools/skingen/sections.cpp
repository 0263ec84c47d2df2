/*
 * Builds the sections of a skin's ini file from layout values and answers how a picture strip is
 * divided. Most builders add a named section, set its required keys and return it, so that the
 * caller can chain further optional keys. Keys that would only state a default are left out, which
 * keeps the written files short. The two query functions at the end read finished sections, and
 * the preview relies on them to cut frames.
 */
#include "skingen/sections.h"

#include <algorithm>

namespace ostrel::skingen {

void AddInformation(IniFile& ini, const std::string& skinName, const std::string& descriptionFile,
                    const std::string& iconFile) {
    ini.Add("Information")
        .Set("SkinName", skinName)
        .Set("Author", kAuthor)
        .Set("Url", std::string(kProjectAddress))
        .Set("Description", descriptionFile)
        .Set("Icon", iconFile);
}

void AddConfig(IniFile& ini, const std::string& cycle, const std::string& maxNetSpeed) {
    ini.Add("Config").Set("Cycle", cycle).Set("MaxNetSpeed", maxNetSpeed);
}

// The returned section lets a shaped skin add MaskBitmap or TransColor.
Section& AddBackground(IniFile& ini, const std::string& bitmap) {
    return ini.Add("Background").Set("Bitmap", bitmap);
}

// The font comes in by value, so a shared base font stays unchanged and calls to the font helpers
// can be nested.
TextFont Aligned(TextFont font, const std::string& alignment) {
    font.alignment = alignment;
    return font;
}

// Replaces the weight as well as the size, so a bold base font stays bold only if bold is passed
// again.
TextFont Sized(TextFont font, int size, bool bold) {
    font.size = size;
    font.bold = bold;
    return font;
}

TextFont Coloured(TextFont font, QColor colour) {
    font.colour = colour;
    return font;
}

namespace {

// Writes the keys common to the labels drawn with a real font. The test for "Left" is
// case-sensitive; another spelling would be written out.
Section& FontKeys(Section& s, const TextFont& font) {
    s.Set("FontName", font.face).Set("FontSize", font.size);
    if (font.bold) s.Set("Bold", "TRUE");
    s.Set("TextColor", font.colour).Set("Quality", "Antialiased");
    if (font.alignment != "Left") s.Set("Alignment", font.alignment);
    return s;
}

Section& Place(Section& s, QPoint at) { return s.Set("Xpos", at.x()).Set("Ypos", at.y()); }

}  // namespace

Section& AddText(IniFile& ini, const std::string& name, QPoint at, const TextFont& font, const std::string& text) {
    Section& s = ini.Add(name).Set("Function", "Text").Set("Text", text);
    return FontKeys(Place(s, at), font);
}

// An empty format writes no Format key, and the preview then shows the plain value as for "{@}".
Section& AddValueLabel(IniFile& ini, const std::string& name, QPoint at, const TextFont& font,
                       const std::string& function, const std::string& format) {
    Section& s = ini.Add(name).Set("Function", function);
    if (!format.empty()) s.Set("Format", format);
    return FontKeys(Place(s, at), font);
}

// Sets no font or colour keys, because the digits come from the strip. Unit pictures such as
// UnitBitmap have to be added to the returned section.
Section& AddBitmapLabel(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                        const std::string& format, const std::string& fontBitmap, const std::string& alignment) {
    Section& s = ini.Add(name).Set("Function", function).Set("Style", "Bitmap");
    if (!format.empty()) s.Set("Format", format);
    s.Set("FontBitmap", fontBitmap);
    Place(s, at);
    if (alignment != "Left") s.Set("Alignment", alignment);
    return s;
}

Section& AddPicture(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                    const std::string& bitmap) {
    Section& s = ini.Add(name).Set("Function", function).Set("Bitmap", bitmap);
    return Place(s, at);
}

// count is the number of bars, one history value each. Offset, Pitch and the direction keys are
// left to the caller.
Section& AddBarGraph(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                     const std::string& style, const std::string& bitmap, int count) {
    Section& s = ini.Add(name).Set("Function", function).Set("Style", style).Set("Bitmap", bitmap);
    return Place(s, at).Set("GraphCount", count);
}

Section& AddLineGraph(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                      const std::string& style, QColor colour, int range, int count) {
    Section& s = ini.Add(name).Set("Function", function).Set("Style", style).Set("LineColor", colour);
    // LineColor is read back as three numbers, so transparency needs a key of its own: an alpha of
    // 128 becomes Alpha=128, and an opaque colour writes none.
    if (colour.alpha() != 255) s.Set("Alpha", colour.alpha());
    return Place(s, at).Set("Range", range).Set("GraphCount", count);
}

// length runs from the centre to the tip, and offset is how far the hand reaches past the centre
// on the other side.
Section& AddHand(IniFile& ini, const std::string& name, QPoint centre, const std::string& function,
                 const std::string& style, QColor colour, int width, int length, int offset) {
    Section& s = ini.Add(name).Set("Function", function).Set("Style", style).Set("HandColor", colour);
    if (colour.alpha() != 255) s.Set("Alpha", colour.alpha());
    Place(s, centre).Set("Width", width).Set("Length", length);
    if (offset != 0) s.Set("Offset", offset);
    return s;
}

Section& AddScale(IniFile& ini, const std::string& name, QPoint centre, const std::string& style, int points,
                  int radius, int size, QColor colour) {
    Section& s = ini.Add(name).Set("Style", style).Set("Points", points);
    Place(s, centre).Set("Radius", radius).Set("Size", size).Set("MarkColor", colour);
    if (colour.alpha() != 255) s.Set("Alpha", colour.alpha());
    return s;
}

Section& AddButton(IniFile& ini, const std::string& name, QPoint at, const std::string& function,
                   const std::string& bitmap) {
    Section& s = ini.Add(name).Set("Function", function).Set("Bitmap", bitmap);
    return Place(s, at);
}

// Functions with a natural number of frames, such as 12 months, ignore PictureCount. For the
// others a missing, zero or negative count means 10 and 250 is cut to 100, so the result is at
// least 1 and can be used as a divisor.
int PictureFrames(const Section& picture) {
    struct Fixed {
        const char* function;
        int frames;
    };
    static const Fixed fixed[] = {{"PICTURE", 1},     {"CPUDISABLE", 1},     {"NETWORKDISABLE", 1},
                                  {"DISKDISABLE", 1}, {"MONTH", 12},         {"BATTERYLIFE", 12},
                                  {"WEEK", 7},        {"HOUR", 24},          {"AMPM", 2},
                                  {"DISKACCESS", 2},  {"DISKREADACCESS", 2}, {"DISKWRITEACCESS", 2},
                                  {"NETWORKSTATUS", 3}, {"DRIVE", 26}};
    std::string f = picture.Has("Function") ? picture.Word("Function") : "PICTURE";
    for (const auto& x : fixed)
        if (f == x.function) return x.frames;
    int n = picture.GetInt("PictureCount", 0);
    return n <= 0 ? 10 : std::min(n, 100);
}

// Frames are stacked only for the two words tested; other values, or no Direction, mean side by
// side.
bool FramesSideBySide(const Section& picture) {
    std::string d = picture.Word("Direction");
    return d != "VERTICAL" && d != "LENGTH";
}

}  // namespace ostrel::skingen
