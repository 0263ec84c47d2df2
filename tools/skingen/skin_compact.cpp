// Compact: a one-line bar for the edge of the screen. Its shape comes from a
// grey mask (soft edges without an alpha channel in the picture itself), it
// redraws once a second, and its lamps blink.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "skingen/skins.h"
#include "skingen/stroke_font.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

constexpr int kWidth = 382;
constexpr int kHeight = 40;
const QColor kBodyTop = Rgb(0x2b313d);
const QColor kBodyBottom = Rgb(0x191d25);
const QColor kText = Rgb(0xe6eaf0);
const QColor kMuted = Rgb(0x8a94a6);
const QColor kCpu = Rgb(0x22d3ee);
const QColor kMemory = Rgb(0xa78bfa);
const QColor kBeat = Rgb(0x4ade80);
const QColor kDisk = Rgb(0xfbbf24);

const QPointF kBeatLamp(15, 14);
const QPointF kDiskLamp(15, 26);
// Ten segments 3 wide at a pitch of 4 need 9 * 4 + 3 = 39 pixels, the width of both meters;
// LedMeter relies on it.
const QRect kCpuMeter(98, 22, 39, 8);
const QRect kMemoryMeter(190, 22, 39, 8);
const QRect kHour(280, 9, 22, 22);
const QRect kBattery(304, 13, 24, 14);
const QRect kNext(338, 12, 16, 16);
const QRect kClose(357, 12, 16, 16);

// Half a pixel in on each side, with a radius of half the height, 19.5, so the ends are full
// semicircles.
QPainterPath Pill() { return RoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), (kHeight - 1) / 2.0); }

// The colours of the bar, with the body colour running on past the outline
// so that the mask's soft edge blends into the right colour.
QImage DrawBody() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient body(0, 0, 0, kHeight);
    body.setColorAt(0, kBodyTop);
    body.setColorAt(1, kBodyBottom);
    p.fillRect(image.rect(), body);
    Smooth(p);
    p.setPen(QPen(Rgb(0xffffff, 40), 1));
    // One pixel inside the pill, with the radius smaller by one as well, so the highlight runs
    // parallel to the outline.
    p.drawPath(RoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), (kHeight - 3) / 2.0));
    // The half pixel puts a one-pixel line on the centre of a pixel column instead of smearing it
    // over two.
    for (int x : {84, 176, 268}) DrawHairline(p, QPointF(x + 0.5, 9), QPointF(x + 0.5, kHeight - 10), Rgb(0xffffff, 26));
    StrokeStyle caption{6, 0.19, 1.6, kMuted};
    DrawStrokeText(p, QPointF(98, 10), "CPU", caption);
    DrawStrokeText(p, QPointF(190, 10), "MEM", caption);
    // Unlit lamps live in the background: a blinking lamp that is off shows
    // them, so blinking never leaves a hole.
    DrawLamp(p, kBeatLamp, 3.2, kBeat, false);
    DrawLamp(p, kDiskLamp, 3.2, kDisk, false);
    return image;
}

QImage DrawMask() {
    QImage mask(kWidth, kHeight, QImage::Format_Grayscale8);
    // Starts all black; antialiasing the white pill then gives the grey values along its edge that
    // make the outline soft.
    mask.fill(0);
    QPainter p(&mask);
    Smooth(p);
    p.fillPath(Pill(), Qt::white);
    return mask;
}

QColor SegmentColour(QColor base, int segment) {
    // Tested from the top down: segments 8 and 9 are red, 6 and 7 amber, 0 to 5 keep the meter's
    // own colour.
    if (segment >= 8) return Rgb(0xf87171);
    if (segment >= 6) return Rgb(0xfbbf24);
    return base;
}

// Eleven frames: none to all ten segments lit.
QImage LedMeter(const QImage& under, QColor base) {
    // Frame number and count of lit segments are the same thing: frame 7 lights segments 0 to 6,
    // the last of them amber, and frame 0 none. Unlit ones still get a faint white fill, so the
    // scale stays visible.
    return FramesOver(under, 11, true, [&](QPainter& p, QRectF f, int lit) {
        for (int s = 0; s < 10; ++s) {
            QRectF seg(f.left() + s * 4, f.top(), 3, f.height());
            p.fillRect(seg, s < lit ? SegmentColour(base, s) : Rgb(0xffffff, 22));
        }
    });
}

// Off and lit frames; a single lit frame when frames is 1.
QImage Lamp(const QImage& under, QPointF centre, QColor colour, int frames) {
    // centre counts from the frame's own corner, which is why callers subtract the crop's corner:
    // for the green lamp (15, 14) - (9, 8) = (6, 6), the middle of a 12 by 12 frame.
    return FramesOver(under, frames, true, [&](QPainter& p, QRectF f, int i) {
        DrawLamp(p, f.topLeft() + centre, 3.2, colour, frames == 1 || i == 1);
    });
}

// Sun by day and moon by night, the sun rising at six and setting at six.
void DrawHourFrame(QPainter& p, QRectF f, int hour) {
    QPointF base(f.center().x(), f.bottom() - 5);
    bool day = hour >= 6 && hour < 18;
    DrawHairline(p, QPointF(f.left() + 1, base.y() + 0.5), QPointF(f.right() - 1, base.y() + 0.5), Rgb(0x8a94a6));
    double r = f.width() / 2 - 3;
    if (day) {
        // Hours 6 to 17 run from left to right along a flattened half circle. The added half hour
        // aims at the middle of the hour, so the angle is 7.5 degrees from the horizon at hour 6
        // and again at hour 17 on the other side, never on the line itself.
        double a = M_PI * (1 - (hour - 6 + 0.5) / 12.0);
        QPointF sun(base.x() + r * std::cos(a), base.y() - r * std::sin(a) * 0.9);
        bool low = hour < 8 || hour >= 16;
        QColor c = low ? Rgb(0xfb923c) : Rgb(0xfde047);
        QRadialGradient glow(sun, 6);
        glow.setColorAt(0, WithAlpha(c, 140));
        glow.setColorAt(1, WithAlpha(c, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(sun, 6, 6);
        p.setBrush(c);
        p.drawEllipse(sun, 3, 3);
    } else {
        int h = (hour + 6) % 24;  // 18 -> 0 ... 5 -> 11
        // The same arc as the sun's, with h as the hour of the night: midnight gives h = 6 and
        // stands just past the top.
        double a = M_PI * (1 - (h + 0.5) / 12.0);
        QPointF moon(base.x() + r * std::cos(a), base.y() - r * std::sin(a) * 0.9);
        QPainterPath disc, bite;
        disc.addEllipse(moon, 3.4, 3.4);
        bite.addEllipse(moon + QPointF(1.8, -1.2), 3.0, 3.0);
        // Subtracting the bite leaves the bar's gradient showing beside the crescent, where a
        // second disc painted over the moon would need a matching colour.
        p.fillPath(disc.subtracted(bite), Rgb(0xe2e8f0));
        for (QPointF star : {QPointF(5, 4), QPointF(16, 6), QPointF(11, 2)})
            p.fillRect(QRectF(f.topLeft() + star, QSizeF(1, 1)), Rgb(0xcbd5e1));
    }
}

}  // namespace

SkinOutput BuildCompactSkin() {
    SkinOutput skin;
    skin.folder = "Compact";
    // Declarators are evaluated left to right, so keyed can use the two before it. The strips
    // below are cropped from keyed, while body.png is stored whole with its mask beside it.
    QImage body = DrawBody(), mask = DrawMask(), keyed = CutOut(body, &mask, nullptr);
    skin.AddImage("body.png", body);
    skin.AddImage("body_mask.png", mask);

    QRect beat(int(kBeatLamp.x()) - 6, int(kBeatLamp.y()) - 6, 12, 12);
    QRect disk(int(kDiskLamp.x()) - 6, int(kDiskLamp.y()) - 6, 12, 12);
    // The single frame is a lit one, as the background already holds the unlit lamp; the disk lamp
    // gets an unlit frame 0 as well, for when the disk is idle.
    skin.AddImage("lamp_beat.png", Lamp(Crop(keyed, beat), kBeatLamp - beat.topLeft(), kBeat, 1));
    skin.AddImage("lamp_disk.png", Lamp(Crop(keyed, disk), kDiskLamp - disk.topLeft(), kDisk, 2));
    skin.AddImage("meter_cpu.png", LedMeter(Crop(keyed, kCpuMeter), kCpu));
    skin.AddImage("meter_memory.png", LedMeter(Crop(keyed, kMemoryMeter), kMemory));
    skin.AddImage("hour.png", FramesOver(Crop(keyed, kHour), 24, true, DrawHourFrame));
    BatteryLook battery{kMuted, Rgb(0xa3e635), Rgb(0xef4444), kText};
    skin.AddImage("battery.png", FramesOver(Crop(keyed, kBattery), 12, true,
                                            [&](QPainter& p, QRectF f, int i) { DrawBatteryFrame(p, f, i, battery); }));
    ButtonLook look{kMuted, Rgb(0xffffff), Rgb(0xffffff, 38), Rgb(0xffffff, 20), 1.15};
    ButtonLook close{kMuted, Rgb(0xffffff), Rgb(0xe5484d), Rgb(0xb4343a), 1.15};
    skin.AddImage("button_next.png", ButtonStrip(Crop(keyed, kNext), ButtonGlyph::Switch, look));
    skin.AddImage("button_close.png", ButtonStrip(Crop(keyed, kClose), ButtonGlyph::Close, close));
    AddSkinFiles(skin,
                 "Ostrel Compact\n\n"
                 "A one-line bar: the time, processor and memory load as lamp meters, the\n"
                 "hour of the day as the sun or the moon, and the battery. The green lamp\n"
                 "blinks while the monitor runs, the amber one while a disk is busy.\n"
                 "It redraws once a second to stay light.\n\n"
                 "The arrows button goes back to the Default skin.\n",
                 Rgb(0x22d3ee), Rgb(0x0e7490), Rgb(0xffffff));

    IniFile& ini = skin.AddIni("skin.ini");
    AddInformation(ini, "Ostrel Compact", "description.txt", "icon.ico");
    AddConfig(ini, "1000", "Auto");
    AddBackground(ini, "body.png").Set("MaskBitmap", "body_mask.png");

    AddPicture(ini, "PictureBeat", {beat.x(), beat.y()}, "Picture", "lamp_beat.png")
        .Set("Blink", "1000")
        .Note("A lit lamp over the unlit one of the background, shown every other second.");
    AddPicture(ini, "PictureDisk", {disk.x(), disk.y()}, "DiskAccess", "lamp_disk.png").Set("Blink", "1000");

    TextFont time{"DejaVu Sans", 13, true, kText, "Left"};
    AddValueLabel(ini, "LabelTime", {26, 10}, time, "Date", "{hh24}:{nn}");

    TextFont value{"DejaVu Sans", 9, true, kText, "Left"};
    // Has to be given: without PictureCount ten frames are assumed, and the strip has eleven. The
    // same goes for the memory meter.
    AddPicture(ini, "PictureCpu", kCpuMeter.topLeft(), "CpuUsage", "meter_cpu.png").Set("PictureCount", 11);
    AddValueLabel(ini, "LabelCpu", {142, 14}, value, "CpuUsage", "{#}%");
    AddPicture(ini, "PictureMemory", kMemoryMeter.topLeft(), "MemoryUsed%", "meter_memory.png").Set("PictureCount", 11);
    AddValueLabel(ini, "LabelMemory", {234, 14}, value, "MemoryUsed%", "{#}%");

    AddPicture(ini, "PictureHour", kHour.topLeft(), "Hour", "hour.png");
    AddPicture(ini, "PictureBattery", kBattery.topLeft(), "BatteryLife", "battery.png");
    // Default is the folder name set by BuildDefaultSkin; its own switch button names Compact, so
    // the two skins lead to each other.
    AddButton(ini, "ButtonNext", kNext.topLeft(), "SkinChange", "button_next.png").Set("Skin", "Default");
    AddButton(ini, "ButtonClose", kClose.topLeft(), "Exit", "button_close.png");
    return skin;
}

}  // namespace ostrel::skingen
