// Net & Disk: everything about the first two network interfaces and the
// first two drives. Traffic is a mirrored bar chart (received grows up, sent
// grows down) against one common peak; a second interface and a second
// drive each have a cover that shows while they are absent.
#include <QPainter>

#include "skingen/skins.h"
#include "skingen/stroke_font.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 350;
constexpr int kLeft = 12;
constexpr int kRight = kWidth - 12;
constexpr int kInner = kRight - kLeft;

// 236 by 60 pixels; without the border 234 by 58 remain, which gives each direction 29 rows.
const QRect kTraffic(kLeft, 84, kInner, 60);  // well; inner rows split at the middle
const QRect kSecondRow(kLeft, 198, kInner, 26);
const QRect kSpark(152, 200, 96, 21);
const QRect kDisk1Track(kLeft, 254, kInner, 8);
const QRect kDisk2Track(kLeft, 300, kInner, 8);
// Has to enclose whatever AddDrives places for the second drive: the badge starts at 282, the
// track at 300 and the amounts at 310. Its cover is cropped and placed by this rectangle.
const QRect kSecondDrive(kLeft, 280, kInner, 38);
constexpr int kLampY = 330;
const int kLampX[3] = {18, 86, 162};
const QSize kStatus(12, 12);
const QSize kBadge(14, 14);

// Leaves a border of one pixel on each side of the well free, so charts do not paint over its
// edge.
QRect Inside(QRect well) { return well.adjusted(1, 1, -1, -1); }

// Paints what does not change. The strips for lamps, badges, meters and covers are later drawn
// over crops of this picture, so anything painted here shows through behind them in the right
// place.
QImage DrawBackground(const Theme& t) {
    QImage image = NewImage(kWidth, kHeight);
    QPainter p(&image);
    DrawPanel(p, QRectF(0, 0, kWidth, kHeight), t.panel);
    p.drawImage(QPointF(kLeft, 10), MarkIcon(12, t.down, Rgb(0x047857), Rgb(0xffffff)));
    DrawStrokeText(p, QPointF(30, 12), "NET & DISK", StrokeStyle{7, 0.17, 1.7, t.text});
    // The half pixel puts a one pixel line on the centre of its row; on a whole coordinate it
    // would straddle two rows and blur.
    for (int y : {31, 194, 230, 322}) DrawHairline(p, QPointF(kLeft, y + 0.5), QPointF(kRight, y + 0.5), t.rule);
    DrawWell(p, kTraffic, t.well);
    QRect in = Inside(kTraffic);
    // Each half gets its own guides, split at the same height / 2 that AddFirstInterface uses to
    // place the two charts.
    DrawGuides(p, QRect(in.left(), in.top(), in.width(), in.height() / 2), Rgb(0xffffff, 14));
    DrawGuides(p, QRect(in.left(), in.top() + in.height() / 2, in.width(), in.height() / 2), Rgb(0xffffff, 14));
    DrawWell(p, kSpark, t.well);
    // A copy, so that the rounder ends of the drive tracks (half of 8 pixels, radius 4) do not
    // change the theme's look for other wells.
    WellLook track = t.well;
    for (QRect r : {kDisk1Track, kDisk2Track}) {
        track.radius = r.height() / 2.0;
        DrawWell(p, r, track);
    }
    StrokeStyle caption{6, 0.19, 1.6, t.muted};
    const char* lamps[3] = {"DISK I/O", "READ", "WRITE"};
    for (int i = 0; i < 3; ++i) {
        // The unlit lamp is centred 6 pixels into the 12 pixel square that AddDrives crops, with
        // the radius LampFrames uses. If either differed, the lit frame would show a second edge
        // around it.
        DrawLamp(p, QPointF(kLampX[i] + 6, kLampY + 6), 3.4, t.disk, false);
        DrawStrokeText(p, QPointF(kLampX[i] + 16, kLampY + 3), lamps[i], caption);
    }
    return image;
}

QImage StatusFrames(const QImage& under, const Theme& t) {
    // Frame 0 is a struck-through ring for a link that is down; frames 1 and 2 are the same lamp
    // dark and lit, and the pulse alternates between them.
    return FramesOver(under, 3, true, [&](QPainter& p, QRectF f, int i) {
        QPointF c = f.center();
        if (i == 0) {
            p.setPen(QPen(t.muted, 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 4, 4);
            p.drawLine(c + QPointF(-2.8, 2.8), c + QPointF(2.8, -2.8));
        } else {
            DrawLamp(p, c, 4, t.down, i == 2);
        }
    });
}

QImage DriveBadges(const QImage& under, const Theme& t) {
    // One frame for each letter from A to Z, so frame 2 reads C. At 14 pixels a frame the strip is
    // 364 wide.
    return FramesOver(under, 26, true, [&](QPainter& p, QRectF f, int i) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.disk);
        p.drawRoundedRect(f.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        std::string letter(1, static_cast<char>('A' + i));
        DrawStrokeTextCentred(p, QPointF(f.center().x(), f.top() + 3.5), letter, StrokeStyle{7, 0.2, 1.5, Rgb(0x1f1300)});
    });
}

// A cover over a row while its interface or drive is absent.
QImage Cover(const QImage& under, const Theme& t, const char* text) {
    // The fill has to hide the labels beneath it, so it is a flat mix of the two panel colours,
    // close to the gradient at both places where a cover is used. It stops one pixel short at the
    // top and bottom, where the cropped background stays visible.
    return FramesOver(under, 1, true, [&](QPainter& p, QRectF f, int) {
        p.fillRect(f.adjusted(0, 1, 0, -1), Mix(t.panel.top, t.panel.bottom, 0.75));
        DrawStrokeTextCentred(p, QPointF(f.center().x(), f.center().y() - 2.5), text, StrokeStyle{5, 0.2, 1.6, t.muted});
    });
}

QImage LampFrames(const QImage& under, const Theme& t) {
    return FramesOver(under, 2, true, [&](QPainter& p, QRectF f, int i) { DrawLamp(p, f.center(), 3.4, t.disk, i == 1); });
}

// Works from the top down: identity lines, the mirrored chart, then current, peak and total rates.
// The chart images are sized from the well here, so a new kTraffic carries through to the bars
// without other edits.
void AddFirstInterface(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    // The crop and the picture below it must name the same point, or the panel behind the lamp
    // would be shifted.
    skin.AddImage("status_1.png", StatusFrames(Crop(back, QRect(QPoint(kLeft, 39), kStatus)), t));
    AddPicture(ini, "PictureStatus1", {kLeft, 39}, "NetworkStatus", "status_1.png").Set("Interface", 1)
        .Note("Link down, or up and pulsing once a second.");
    // The width stops a long name at x 150, which leaves the rest of the line to the speed, set
    // from the right edge.
    AddValueLabel(ini, "LabelName1", {30, 37}, Sized(t.value, 9, true), "InterfaceName", "{@}").Set("Width", 120);
    TextFont small = Sized(Coloured(t.value, t.muted), 8, false);
    AddValueLabel(ini, "LabelSpeed1", {kRight, 38}, Aligned(small, "Right"), "NetSpeed", "{#.#}bps");
    AddValueLabel(ini, "LabelAddress1", {30, 53}, Sized(t.value, 8, false), "IpAddr", "{@}");
    AddValueLabel(ini, "LabelMask1", {kRight, 53}, Aligned(small, "Right"), "SubnetMask", "{@}");
    AddValueLabel(ini, "LabelMac1", {30, 67}, small, "MacAddr", "{@}");
    AddValueLabel(ini, "LabelNumber1", {kRight, 67}, Aligned(small, "Right"), "InterfaceNo", "interface {#}");

    QRect in = Inside(kTraffic);
    int half = in.height() / 2;
    // The colour pairs of the two images are swapped, so the chart mirrors about its middle: full
    // colour at the outer ends, faded where the halves meet.
    skin.AddImage("bar_down.png", AreaColumn(2, half, t.down, Mix(t.well.fill, t.down, 0.3)));
    skin.AddImage("bar_up.png", AreaColumn(2, half, Mix(t.well.fill, t.up, 0.3), t.up));
    // A bar takes 2 pixels and a gap of 1, and the last bar needs no gap, hence the + 1: (234 + 1)
    // / 3 = 78 bars, which span 233 of the 234 pixels. The 2 and the Offset of 1 set below are
    // part of this sum.
    int bars = (in.width() + 1) / 3;
    AddBarGraph(ini, "GraphDown1", in.topLeft(), "NetworkDown", "VerticalBar", "bar_down.png", bars)
        .Set("Offset", 1).Set("Direction", "Up").Set("Scroll", "RightLeft")
        .Note("Received above the middle, growing up; sent below it, growing down.");
    // Starts one row below the received half: that one covers rows 85 to 113, this one 114 to 142,
    // the last row inside the well. The bars can be compared across the middle only because both
    // scale to the common peak.
    AddBarGraph(ini, "GraphUp1", {in.left(), in.top() + half}, "NetworkUp", "VerticalBar", "bar_up.png", bars)
        .Set("Offset", 1).Set("Direction", "Down").Set("Scroll", "RightLeft");

    TextFont rate = Sized(t.value, 10, true);
    AddValueLabel(ini, "LabelDown1", {kLeft, 149}, Coloured(rate, t.down), "NetworkDown", "\xe2\x86\x93 {#.#}B/s");
    AddValueLabel(ini, "LabelUp1", {kRight, 149}, Aligned(Coloured(rate, t.up), "Right"), "NetworkUp", "\xe2\x86\x91 {#.#}B/s");
    // Under MaxNetSpeed=Sync both maxima read the common peak: one label says it.
    AddValueLabel(ini, "LabelPeak1", {kWidth / 2, 165}, Aligned(small, "Center"), "NetworkDownMax",
                  "common peak {#.#}B/s");
    AddValueLabel(ini, "LabelDownTotal1", {kLeft, 178}, small, "NetworkDownTotal", "{#.#}B in");
    AddValueLabel(ini, "LabelUpTotal1", {kRight, 178}, Aligned(small, "Right"), "NetworkUpTotal", "{#.#}B out");
}

// Each element here has to carry Interface 2, the cover included; one without it would not be tied
// to the second interface. The cover sits on top of them while that interface is absent.
void AddSecondInterface(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    skin.AddImage("status_2.png", StatusFrames(Crop(back, QRect(QPoint(kLeft, 201), kStatus)), t));
    AddPicture(ini, "PictureStatus2", {kLeft, 201}, "NetworkStatus", "status_2.png").Set("Interface", 2);
    // Ends the name at x 146, short of the chart well at 152.
    AddValueLabel(ini, "LabelName2", {30, 199}, Sized(t.value, 8, true), "InterfaceName", "{@}").Set("Width", 116)
        .Set("Interface", 2);
    TextFont small = Sized(t.value, 7, true);
    // A hex escape takes in as many hex digits as follow it. The brace ends this one; a digit or a
    // letter from a to f in its place would be read as part of the escape.
    AddValueLabel(ini, "LabelDown2", {30, 212}, Coloured(small, t.down), "NetworkDown", "\xe2\x86\x93{#.#}")
        .Set("Interface", 2);
    AddValueLabel(ini, "LabelUp2", {90, 212}, Coloured(small, t.up), "NetworkUp", "\xe2\x86\x91{#.#}").Set("Interface", 2);
    QRect in = Inside(kSpark);
    // Half as many points as pixels, since an offset of 1 puts them two apart: 47 points span 93
    // of the 94 pixels. The range is the inner height of 19, so the peak stays within the well.
    AddLineGraph(ini, "GraphDown2", in.topLeft(), "NetworkDown", "VerticalLine", t.down, in.height(), in.width() / 2)
        .Set("Interface", 2).Set("Offset", 1).Set("Scroll", "RightLeft");
    // Shares its area with the received line; the partly transparent colour lets that line show
    // where the two cross.
    AddLineGraph(ini, "GraphUp2", in.topLeft(), "NetworkUp", "VerticalLine", WithAlpha(t.up, 200), in.height(),
                 in.width() / 2)
        .Set("Interface", 2).Set("Offset", 1).Set("Scroll", "RightLeft");
    skin.AddImage("cover_interface.png", Cover(Crop(back, kSecondRow), t, "NO SECOND INTERFACE"));
    // The other elements of this row set no ZOrder, so the 5 is what lifts the cover above them.
    AddPicture(ini, "PictureNoInterface2", kSecondRow.topLeft(), "NetworkDisable", "cover_interface.png")
        .Set("Interface", 2).Set("ZOrder", 5);
}

void AddDrives(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    TextFont small = Sized(Coloured(t.value, t.muted), 7, false);
    const QRect tracks[2] = {kDisk1Track, kDisk2Track};
    for (int disk = 1; disk <= 2; ++disk) {
        QRect track = tracks[disk - 1];
        // The heading of each drive hangs from its track: 254 gives 236 and 300 gives 282. The 14
        // pixel badge then ends 4 pixels above the track.
        int top = track.top() - 18;
        std::string n = std::to_string(disk);
        QPoint badge(kLeft, top);
        skin.AddImage("drive_" + n + ".png", DriveBadges(Crop(back, QRect(badge, kBadge)), t));
        AddPicture(ini, "PictureDrive" + n, badge, "Drive", "drive_" + n + ".png").Set("Disk", disk);
        AddValueLabel(ini, "LabelVolume" + n, {31, top - 1}, Sized(t.value, 9, true), "VolumeLabel", "{@}")
            .Set("Disk", disk).Set("Width", 130);
        // The first drive counts used space and the second free space. The percentage and the
        // amount follow this flag, but the two meters after the loop name their functions
        // themselves and have to be changed along with it.
        bool used = disk == 1;
        AddValueLabel(ini, "LabelPercent" + n, {kRight, top - 1}, Aligned(Sized(t.value, 9, true), "Right"),
                      used ? "DiskUsed%" : "DiskFree%", used ? "{#}% used" : "{#}% free")
            .Set("Disk", disk);
        // QRect::bottom() is the last row inside the rectangle, 261 for the first track, so the
        // text starts at 264 with two rows left clear.
        AddValueLabel(ini, "LabelAmount" + n, {kLeft, track.bottom() + 3}, small, used ? "DiskUsed" : "DiskFree",
                      used ? "{#.#}B used" : "{#.#}B free")
            .Set("Disk", disk).Set("Unit", "Auto");
        AddValueLabel(ini, "LabelTotal" + n, {kRight, track.bottom() + 3}, Aligned(small, "Right"), "DiskTotal",
                      "of {#.#}B")
            .Set("Disk", disk).Set("Unit", "Auto");
    }
    // The fill is inset by one pixel, 234 by 6 in a track of 236 by 8, so the rim of the well
    // stays visible around a full meter.
    skin.AddImage("meter_disk1.png", MeterFill(Crop(back, kDisk1Track), QRectF(1, 1, kDisk1Track.width() - 2, 6),
                                              Mix(t.disk, Rgb(0), 0.25), t.disk));
    AddBarGraph(ini, "GraphDisk1", kDisk1Track.topLeft(), "DiskUsed%", "HorizontalBar", "meter_disk1.png", 1)
        .Set("Disk", 1).Note("Used space grows from the left.");
    // Colours run the other way from the first meter because this one grows from the right: in
    // both, the darker shade lies where the bar begins and the full colour where it ends when
    // full.
    skin.AddImage("meter_disk2.png", MeterFill(Crop(back, kDisk2Track), QRectF(1, 1, kDisk2Track.width() - 2, 6),
                                              t.down, Mix(t.down, Rgb(0), 0.25)));
    AddBarGraph(ini, "GraphDisk2", kDisk2Track.topLeft(), "DiskFree%", "HorizontalBar", "meter_disk2.png", 1)
        .Set("Disk", 2).Set("Direction", "Left").Set("Pitch", 4)
        .Note("Free space grows from the right, in steps of four pixels.");
    skin.AddImage("cover_drive.png", Cover(Crop(back, kSecondDrive), t, "NO SECOND DRIVE"));
    // Tied to disk 2 and raised above the badge, labels and meter, which set no ZOrder of their
    // own.
    AddPicture(ini, "PictureNoDrive2", kSecondDrive.topLeft(), "DiskDisable", "cover_drive.png")
        .Set("Disk", 2).Set("ZOrder", 5);

    // In the order of the captions painted by DrawBackground: both activities together, reading,
    // writing. Each name serves as the function and as the end of the section name, for example
    // PictureDiskReadAccess.
    const char* functions[3] = {"DiskAccess", "DiskReadAccess", "DiskWriteAccess"};
    for (int i = 0; i < 3; ++i) {
        // The same rectangle is cropped and used as the position, and its centre is the point
        // where DrawBackground painted the unlit lamp.
        QRect lamp(kLampX[i], kLampY, 12, 12);
        std::string file = std::string("lamp_") + std::to_string(i + 1) + ".png";
        skin.AddImage(file, LampFrames(Crop(back, lamp), t));
        AddPicture(ini, std::string("Picture") + functions[i], lamp.topLeft(), functions[i], file);
    }
}

}  // namespace

SkinOutput BuildNetworkSkin() {
    Theme t = Graphite();
    SkinOutput skin;
    skin.folder = "NetDisk";
    // Has to be finished before the calls below, which cut their backings out of it; later
    // painting on it would be missing from the strips already made.
    QImage back = DrawBackground(t);
    skin.AddImage("background.png", back);
    AddSkinFiles(skin,
                 "Ostrel Net & Disk\n\n"
                 "The first network interface in full: link state, name, speed, addresses,\n"
                 "a mirrored chart of what it receives and sends, current and peak rates and\n"
                 "totals. Both directions share one peak, so their bars compare. Below it\n"
                 "the second interface, the first two drives and the disk activity lamps.\n\n"
                 "The turning arrow clears the peaks; the question mark shows About.\n",
                 t.down, Rgb(0x047857), Rgb(0xffffff));

    IniFile& ini = skin.AddIni("skin.ini");
    AddInformation(ini, "Ostrel Net & Disk", "description.txt", "icon.ico");
    // Sync gives both directions one maximum. The mirrored chart and the single peak label for
    // both rates rely on it; with separate maxima, bars of equal height could stand for different
    // rates.
    AddConfig(ini, "250", "Sync");
    AddBackground(ini, "background.png");
    AddHeaderButtons(skin, ini, t, back, {kRight + 2, 7}, 18,
                     {{"ClearMaxSpeed", ButtonGlyph::ClearMax, "button_clear.png"},
                      {"Version", ButtonGlyph::About, "button_about.png"},
                      {"SkinInfo", ButtonGlyph::Info, "button_info.png"},
                      {"Exit", ButtonGlyph::Close, "button_close.png"}},
                     "");
    AddFirstInterface(ini, skin, t, back);
    AddSecondInterface(ini, skin, t, back);
    AddDrives(ini, skin, t, back);
    return skin;
}

}  // namespace ostrel::skingen
