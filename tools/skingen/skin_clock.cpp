// Clock: one folder, two dials (day and night) that switch to each other.
// Each is a round background with a window for the weekday, marks drawn by
// two Scale rings and three hands, in the line-and-cap and triangle styles.
#include <QPainter>
#include <QRadialGradient>
#include <QConicalGradient>
#include <cmath>

#include "skingen/skins.h"
#include "skingen/stroke_font.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

constexpr int kSize = 212;
const QPoint kCentre(106, 106);
constexpr double kBezel = 100;  // outer radius
constexpr double kFace = 91;

const char* const kWeekdays[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const char* const kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// DayLook and NightLook fill this by position, and every field is a QColor, so swapping two fields
// compiles and merely paints the wrong parts.
struct DialLook {
    QColor shadow;
    QColor bezelLight, bezelDark;
    QColor faceCentre, faceEdge;
    QColor numerals;
    QColor brand;
    QColor windowFill, windowRim, windowText, sunday;
    QColor minuteMarks, hourMarks;
    QColor hands, second;
};

// The weekday and month windows mirror each other: one starts 40 pixels right of the centre, the
// other ends 40 pixels left of it (36 + 30 = 66).
const QRect kWeekWindow(146, 99, 30, 14);
const QRect kMonthWindow(36, 99, 30, 14);
const QRect kHalfDayWindow(94, 140, 24, 13);
// A pusher on the rim, off the hands' path: buttons are drawn over hands.
const QRect kSwitch(174, 174, 16, 16);

// Paints from the back forwards: shadow, pusher, bezel, face, numerals, then the empty windows.
// The result is both the background picture and the source of the crops beneath the window texts
// and the switch.
QImage DrawDial(const DialLook& look, bool monthWindow) {
    QImage image = NewImage(kSize, kSize);
    QPainter p(&image);
    Smooth(p);
    QPointF c = kCentre;
    QRadialGradient shadow(c + QPointF(0, 2), kBezel + 6);
    // The colour holds up to 0.90 of the radius and fades out over the last tenth, from about 95
    // to 106 pixels. The bezel later covers the inner part of that, which leaves a soft rim.
    shadow.setColorAt(0.90, look.shadow);
    shadow.setColorAt(1, WithAlpha(look.shadow, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 2), kBezel + 6, kBezel + 6);

    // Converted to QRectF because QRect::center() rounds to whole pixels: this gives (182, 182),
    // not (181, 181). That is about 107.5 from the dial's centre, so a knob of radius 9 reaches in
    // to 98.5 and the bezel, drawn next, overlaps its inner edge.
    QPointF pusher = QRectF(kSwitch).center();
    QRadialGradient knob(pusher - QPointF(3, 3), 12);
    knob.setColorAt(0, look.bezelLight);
    knob.setColorAt(1, look.bezelDark);
    p.setBrush(knob);
    p.setPen(QPen(WithAlpha(look.shadow, 120), 1));
    p.drawEllipse(pusher, 9, 9);
    p.setPen(Qt::NoPen);

    // Light and dark alternate by quarter turns from 45 degrees, and the stops at 0 and 1 share a
    // colour so that no seam shows where the circle closes.
    QConicalGradient bezel(c, 45);
    bezel.setColorAt(0, look.bezelLight);
    bezel.setColorAt(0.25, look.bezelDark);
    bezel.setColorAt(0.5, look.bezelLight);
    bezel.setColorAt(0.75, look.bezelDark);
    bezel.setColorAt(1, look.bezelLight);
    p.setBrush(bezel);
    p.drawEllipse(c, kBezel, kBezel);
    p.setBrush(look.bezelDark);
    p.drawEllipse(c, kFace + 2, kFace + 2);

    // The highlight sits 30 pixels above the centre. The lowest point of the face is then 121
    // pixels away, within the gradient's radius of 127.4, so the shading runs on right to the rim.
    QRadialGradient face(c - QPointF(0, 30), kFace * 1.4);
    face.setColorAt(0, look.faceCentre);
    face.setColorAt(1, look.faceEdge);
    p.setBrush(face);
    p.drawEllipse(c, kFace, kFace);

    StrokeStyle numerals{11, 0.13, 1.3, look.numerals};
    DrawStrokeTextCentred(p, QPointF(c.x(), c.y() - 70), "12", numerals);
    DrawStrokeTextCentred(p, QPointF(c.x(), c.y() + 59), "6", numerals);
    // The month window covers this spot on the night dial. The weekday window takes the place of a
    // 3 on both.
    if (!monthWindow) DrawStrokeTextCentred(p, QPointF(c.x() - 65, c.y() - 5.5), "9", numerals);
    DrawStrokeTextCentred(p, QPointF(c.x(), c.y() - 46), "OSTREL", StrokeStyle{5, 0.2, 2.2, look.brand});

    WellLook window{look.windowFill, look.windowRim, 2};
    for (QRect r : {kWeekWindow, kHalfDayWindow}) DrawWell(p, r, window);
    if (monthWindow) DrawWell(p, kMonthWindow, window);
    return image;
}

// Writes one text per frame over the cropped window; count must not exceed the length of texts.
// redFirst gives frame 0 the Sunday colour, which fits kWeekdays because that list begins with
// SUN.
QImage TextFrames(const QImage& under, const char* const* texts, int count, const DialLook& look, bool redFirst) {
    return FramesOver(under, count, true, [&](QPainter& p, QRectF f, int i) {
        StrokeStyle style{6, 0.19, 1.7, redFirst && i == 0 ? look.sunday : look.windowText};
        DrawStrokeTextCentred(p, QPointF(f.center().x(), f.top() + (f.height() - 6) / 2), texts[i], style);
    });
}

void AddSwitch(SkinOutput& skin, IniFile& ini, const QImage& dial, const DialLook& look, const std::string& target) {
    ButtonLook button{WithAlpha(look.numerals, 150), look.numerals, WithAlpha(look.numerals, 40),
                      WithAlpha(look.numerals, 70), 1.1};
    // The file is named after the target without its extension, night.ini giving switch_night.png.
    // Both dials put their images into one SkinOutput, so the names have to differ; the same
    // expression in AddButton below must give the same name.
    skin.AddImage("switch_" + target.substr(0, target.find('.')) + ".png",
                  ButtonStrip(Crop(dial, kSwitch), ButtonGlyph::Switch, button));
    AddButton(ini, "ButtonSwitch", kSwitch.topLeft(), "SkinChange",
              "switch_" + target.substr(0, target.find('.')) + ".png")
        .Set("Skin", target);
}

void AddWindows(SkinOutput& skin, IniFile& ini, const QImage& dial, const DialLook& look, const std::string& prefix,
                bool monthWindow) {
    // Each strip is cropped from the dial at the same rectangle that places the picture, so the
    // frames line up with the window painted in the background.
    skin.AddImage(prefix + "week.png", TextFrames(Crop(dial, kWeekWindow), kWeekdays, 7, look, true));
    AddPicture(ini, "PictureWeek", kWeekWindow.topLeft(), "Week", prefix + "week.png");
    const char* const halves[2] = {"AM", "PM"};
    skin.AddImage(prefix + "ampm.png", TextFrames(Crop(dial, kHalfDayWindow), halves, 2, look, false));
    AddPicture(ini, "PictureHalfDay", kHalfDayWindow.topLeft(), "AMPM", prefix + "ampm.png");
    if (monthWindow) {
        skin.AddImage(prefix + "month.png", TextFrames(Crop(dial, kMonthWindow), kMonths, 12, look, false));
        AddPicture(ini, "PictureMonth", kMonthWindow.topLeft(), "Month", prefix + "month.png");
    }
}

// A round dab over the turning point, made as a hand one pixel long with
// round caps, so it turns with the others and never needs an image.
void AddCap(IniFile& ini, const std::string& name, const std::string& function, QColor colour, int width, int z) {
    AddHand(ini, name, kCentre, function, "CapRound", colour, width, 1, 0).Set("ZOrder", z);
}

DialLook DayLook() {
    return {Rgb(0x000000, 90), Rgb(0xf3f4f6), Rgb(0x9ca3af), Rgb(0xffffff), Rgb(0xe7ebf0), Rgb(0x1f2937),
            Rgb(0x9aa3af), Rgb(0xf8fafc), Rgb(0xc3cad4), Rgb(0x1f2937), Rgb(0xdc2626), Rgb(0x6b7280, 170),
            Rgb(0x111827), Rgb(0x1f2937), Rgb(0xdc2626)};
}

DialLook NightLook() {
    return {Rgb(0x000000, 110), Rgb(0x4b5563), Rgb(0x111827), Rgb(0x1e293b), Rgb(0x0b1120), Rgb(0x99f6e4),
            Rgb(0x475569), Rgb(0x0b1120), Rgb(0x334155), Rgb(0x99f6e4), Rgb(0xfda4af), Rgb(0x5eead4, 120),
            Rgb(0x5eead4), Rgb(0xe2e8f0), Rgb(0xf59e0b)};
}

struct HandShape {
    const char* style;
    int width, length, offset;
};

// What tells the two dials apart besides their colours.
struct DialShape {
    const char* ini;
    const char* name;
    const char* prefix;   // of the image files
    const char* target;   // the other dial
    bool monthWindow;
    int minuteRadius;
    const char* hourMark;
    int hourMarkSize;
    HandShape hour, minute, second;
    int minuteCap;
};

// Each dial's target is the other's ini, so renaming one file means changing both shapes.
constexpr DialShape kDay{"skin.ini", "Ostrel Clock (day)", "day", "night.ini", false, 86, "Circle", 6,
                         {"Triangle", 10, 50, 12}, {"CapTriangle", 4, 72, 14}, {"CapRound", 2, 78, 20}, 11};
constexpr DialShape kNight{"night.ini", "Ostrel Clock (night)", "night", "skin.ini", true, 87, "Square", 5,
                           {"CapFlat", 6, 48, 10}, {"CapArrow", 3, 70, 12}, {"Triangle", 5, 80, 20}, 10};

Section& AddShapedHand(IniFile& ini, const char* function, const HandShape& h, QColor colour) {
    return AddHand(ini, std::string("Clock") + function, kCentre, function, h.style, colour, h.width, h.length,
                   h.offset);
}

void BuildDial(SkinOutput& skin, const DialShape& shape, const DialLook& look) {
    std::string prefix = shape.prefix;
    // The dial has to exist before AddWindows and AddSwitch, which crop it.
    QImage dial = DrawDial(look, shape.monthWindow);
    skin.AddImage(prefix + ".png", dial);
    IniFile& ini = skin.AddIni(shape.ini);
    AddInformation(ini, shape.name, "description.txt", "icon.ico");
    AddConfig(ini, "250", "Auto");
    AddBackground(ini, prefix + ".png");
    AddScale(ini, "ScaleMinutes", kCentre, "Line", 60, shape.minuteRadius, 1, look.minuteMarks)
        .Note("Minute strokes, then the hour marks over them.");
    AddScale(ini, "ScaleHours", kCentre, shape.hourMark, 12, 84, shape.hourMarkSize, look.hourMarks);
    AddWindows(skin, ini, dial, look, prefix + "_", shape.monthWindow);
    AddShapedHand(ini, "Hour", shape.hour, look.hands);
    AddShapedHand(ini, "Minute", shape.minute, look.hands);
    // The ZOrder values stack the parts from here: minute cap 1, second hand 2, second cap 3. The
    // small second cap thus tops the hand, with the wider minute cap still showing around it (5
    // against 11 or 10 pixels).
    AddCap(ini, "ClockMinuteCap", "Minute", look.hands, shape.minuteCap, 1);
    AddShapedHand(ini, "Second", shape.second, look.second).Set("ZOrder", 2);
    AddCap(ini, "ClockSecondCap", "Second", look.second, 5, 3);
    AddSwitch(skin, ini, dial, look, shape.target);
}

}  // namespace

SkinOutput BuildClockSkins() {
    SkinOutput skin;
    skin.folder = "Clock";
    // Both dials go into the same folder and name the same description.txt and icon.ico, so
    // AddSkinFiles is called once. Each BuildDial is done with its IniFile reference before the
    // next AddIni call.
    BuildDial(skin, kDay, DayLook());
    BuildDial(skin, kNight, NightLook());
    AddSkinFiles(skin,
                 "Ostrel Clock\n\n"
                 "An analogue clock in two dials: a light one for the day and a dark one\n"
                 "for the night, with the weekday, the month (night dial) and a.m. or p.m.\n"
                 "in small windows. The arrows button below the centre swaps the dials.\n",
                 Rgb(0xf3f4f6), Rgb(0x9ca3af), Rgb(0xdc2626));
    return skin;
}

}  // namespace ostrel::skingen
