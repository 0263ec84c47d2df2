// Sidebar: a tall strip for the side of the screen. Its histories run down
// the strip instead of across it: processor load falls like a waterfall,
// memory use is a line drawn downwards, and each core has its own meter that
// is covered when the machine has fewer cores.
#include <QLinearGradient>
#include <QPainter>

#include "skingen/skins.h"
#include "skingen/stroke_font.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

// The content is 116 pixels wide, from x 12 to x 128. The rectangles below serve both the
// background painting and the sections placed over it.
constexpr int kWidth = 140;
constexpr int kHeight = 436;
constexpr int kLeft = 12;
constexpr int kRight = kWidth - 12;
constexpr int kInner = kRight - kLeft;
constexpr int kCores = 8;

const QRect kCpuWell(kLeft, 66, kInner, 56);
const QSize kCoreMeter(10, 28);
constexpr int kCoreTop = 140;
const QRect kMemoryWell(kLeft, 206, kInner, 44);
const QRect kPageTrack(kLeft, 287, kInner, 6);
const QRect kVirtualTrack(kLeft, 328, kInner, 6);
const QRect kBatteryWell(kLeft, 372, kInner, 22);
const QPoint kBatteryIcon(104, 354);
const QSize kBatterySize(24, 14);

// The area within a well's one-pixel rim, so the processor well of 116 by 56 leaves 114 by 54 for
// its graph.
QRect Inside(QRect well) { return well.adjusted(1, 1, -1, -1); }
// Left edge of a core's meter, counted from 0: meters 10 wide start every 15 pixels, at x 14 for
// the first and 119 for the eighth, with 5 between neighbours.
int CoreX(int core) { return kLeft + core * 15 + 2; }

// Paints the fixed parts, including empty sockets for all eight cores. The meter images are built
// on crops of the result, so a change here shows in their frames too.
QImage DrawBackground(const Theme& t) {
    QImage image = NewImage(kWidth, kHeight);
    QPainter p(&image);
    DrawPanel(p, QRectF(0, 0, kWidth, kHeight), t.panel);
    for (int y : {42, 184, 266, 349, 414}) DrawHairline(p, QPointF(kLeft, y + 0.5), QPointF(kRight, y + 0.5), t.rule);
    for (QRect well : {kCpuWell, kMemoryWell, kBatteryWell}) DrawWell(p, well, t.well);
    // Memory use runs across the well while time runs down it, so the quarter marks are dotted
    // vertical lines. With 114 pixels inside from x 13, they fall at x 41, 70 and 98.
    for (int q = 1; q <= 3; ++q) {
        QRect in = Inside(kMemoryWell);
        int x = in.left() + in.width() * q / 4;
        for (int y = in.top(); y <= in.bottom(); y += 3) p.fillRect(QRect(x, y, 1, 1), Rgb(0xffffff, 16));
    }
    // One look serves the core sockets and then the two tracks. The loop over the tracks
    // overwrites the radius, so the cores have to be drawn before it.
    WellLook socket = t.well;
    socket.radius = 2;
    for (int core = 0; core < kCores; ++core) DrawWell(p, QRect(QPoint(CoreX(core), kCoreTop), kCoreMeter), socket);
    for (QRect r : {kPageTrack, kVirtualTrack}) {
        socket.radius = r.height() / 2.0;
        DrawWell(p, r, socket);
    }
    StrokeStyle digit{6, 0.19, 1.5, t.muted};
    for (int core = 0; core < kCores; ++core)
        DrawStrokeTextCentred(p, QPointF(CoreX(core) + 5, kCoreTop + 33), std::to_string(core + 1), digit);
    return image;
}

// Nine frames per core meter, stacked: none to eight segments lit from the bottom.
QImage CoreFrames(const QImage& under, const Theme& t) {
    return FramesOver(under, 9, false, [&](QPainter& p, QRectF f, int lit) {
        for (int s = 0; s < 8; ++s) {
            // Segments are 2 high on a pitch of 3. In a frame 28 tall the lowest starts 23.5 from
            // the top and the eighth 2.5, which leaves the same 2.5 margin at both ends.
            QRectF seg(f.left() + 2, f.bottom() - 3 - s * 3 - 1.5, f.width() - 4, 2);
            // Colour goes by position, not by load: the lower four keep the processor colour, the
            // next two are amber, the top two red. Frame 5 thus shows four plain segments and one
            // amber.
            QColor on = s >= 6 ? Rgb(0xf87171) : s >= 4 ? Rgb(0xfbbf24) : t.cpu;
            if (s < lit) p.fillRect(seg, on);
        }
    });
}

// One frame holding the meter's background with a dash through the middle. Starting from the same
// crop as CoreFrames lets it stand in for a whole meter rather than add a line to it.
QImage CoreAbsent(const QImage& under, const Theme& t) {
    return FramesOver(under, 1, false, [&](QPainter& p, QRectF f, int) {
        p.setPen(QPen(WithAlpha(t.muted, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f.left() + 3, f.center().y()), QPointF(f.right() - 3, f.center().y()));
    });
}

// A bar one pixel high with its gradient from left to right; AddCpu asks for 54 of them, one row
// for each sample, to fill the processor well.
QImage RowFill(int width, QColor from, QColor to) {
    QImage image = NewImage(width, 1);
    QPainter p(&image);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    return image;
}

// Draws a bar in count frames stacked downwards, frame 0 empty and the last one full. Dividing by
// count - 1 makes that last step reach the end: with 21 frames over the 116-pixel track, each step
// adds 5.7 pixels and frame 20 covers all 114 inside.
QImage Steps(const QImage& under, int count, QColor colour) {
    return FramesOver(under, count, false, [&](QPainter& p, QRectF f, int i) {
        double w = (f.width() - 2) * i / (count - 1.0);
        if (i > 0) p.fillPath(RoundedRect(QRectF(f.left() + 1, f.top() + 1, w, f.height() - 2), 2), colour);
    });
}

void AddHeader(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    AddValueLabel(ini, "LabelUser", {kLeft, 7}, Sized(t.value, 9, true), "UserName", "{@}").Set("Width", 80);
    AddValueLabel(ini, "LabelComputer", {kLeft, 24}, Sized(Coloured(t.value, t.muted), 7, false), "ComputerName", "{@}")
        .Set("Width", 80);
    AddHeaderButtons(skin, ini, t, back, {kRight + 2, 8}, 16,
                     {{"Minimum", ButtonGlyph::Minimise, "button_minimise.png"},
                      {"Exit", ButtonGlyph::Close, "button_close.png"}},
                     "");
}

void AddCpu(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    AddText(ini, "LabelCpuCaption", {kLeft, 51}, Coloured(t.caption, t.cpu), "CPU");
    AddValueLabel(ini, "LabelCpu", {kRight, 47}, Aligned(Sized(t.value, 10, true), "Right"), "CpuUsage", "{#}%")
        .Set("Cpu", "Total");
    QRect in = Inside(kCpuWell);
    skin.AddImage("rows_cpu.png", RowFill(in.width(), Mix(t.well.fill, t.cpu, 0.35), t.cpu));
    AddBarGraph(ini, "GraphCpu", in.topLeft(), "CpuUsage", "HorizontalBar", "rows_cpu.png", in.height())
        .Set("Scroll", "Down")
        .Note("One row a sample, the newest at the top, falling as it ages.");
    AddText(ini, "LabelCoresCaption", {kLeft, 129}, Coloured(t.caption, t.cpu), "CORES");
    for (int core = 0; core < kCores; ++core) {
        QRect meter(QPoint(CoreX(core), kCoreTop), kCoreMeter);
        std::string n = std::to_string(core + 1);
        // Each core's frames are cut from its own spot on the background, so they match whatever
        // the panel looks like there. Nine frames 28 high make a strip of 10 by 252.
        skin.AddImage("core_" + n + ".png", CoreFrames(Crop(back, meter), t));
        // PictureCount and Direction must agree with what CoreFrames builds, nine frames stacked
        // downwards. Cpu counts from 1, so core 0 becomes core_1.png with Cpu=1.
        AddPicture(ini, "PictureCore" + n, meter.topLeft(), "CpuUsage", "core_" + n + ".png")
            .Set("Cpu", core + 1).Set("PictureCount", 9).Set("Direction", "Vertical");
        skin.AddImage("core_absent_" + n + ".png", CoreAbsent(Crop(back, meter), t));
        AddPicture(ini, "PictureCoreAbsent" + n, meter.topLeft(), "CpuDisable", "core_absent_" + n + ".png")
            .Set("Cpu", core + 1);
    }
}

void AddMemory(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    TextFont small = Sized(Coloured(t.value, t.muted), 7, false);
    AddText(ini, "LabelMemoryCaption", {kLeft, 191}, Coloured(t.caption, t.memory), "MEMORY");
    AddValueLabel(ini, "LabelMemoryFree", {kRight, 189}, Aligned(Sized(t.value, 8, true), "Right"), "MemoryFree%",
                  "{#}% free");
    QRect in = Inside(kMemoryWell);
    AddLineGraph(ini, "GraphMemory", in.topLeft(), "MemoryUsed%", "HorizontalLine", t.memory, in.width(), in.height())
        .Set("Width", 2).Set("Scroll", "Up")
        .Note("Used memory as a line running down, the newest sample at the bottom.");
    AddValueLabel(ini, "LabelMemoryFreeBytes", {kLeft, 252}, small, "MemoryFree", "{#.#}B free").Set("Unit", "Auto");

    AddText(ini, "LabelPageCaption", {kLeft, 272}, Coloured(t.caption, t.swap), "PAGE FILE");
    AddValueLabel(ini, "LabelPageUsed", {kRight, 270}, Aligned(Sized(t.value, 8, true), "Right"), "PagefileUsed",
                  "{#.#}B").Set("Unit", "Auto");
    skin.AddImage("meter_page.png", MeterFill(Crop(back, kPageTrack), QRectF(1, 1, kPageTrack.width() - 2, 4),
                                             Mix(t.swap, Rgb(0), 0.25), t.swap));
    // With 30 percent free, the reversed bar fills 70 percent of the track.
    AddBarGraph(ini, "GraphPage", kPageTrack.topLeft(), "PagefileFree%", "HorizontalBar", "meter_page.png", 1)
        .Set("Reverse", "TRUE").Set("Pitch", 3).Note("Free space turned round: the bar shows what is used.");
    AddValueLabel(ini, "LabelPageFree", {kLeft, 296}, small, "PagefileFree", "{#.#}B free").Set("Unit", "Auto");
    // This format spells out GB, so the unit is pinned to Gbyte; the other sizes leave the unit to
    // Auto.
    AddValueLabel(ini, "LabelPageTotal", {kRight, 296}, Aligned(small, "Right"), "PagefileTotal", "of {#}GB")
        .Set("Unit", "Gbyte");

    AddText(ini, "LabelVirtualCaption", {kLeft, 313}, Coloured(t.caption, t.muted), "ADDRESS SPACE");
    AddValueLabel(ini, "LabelVirtual", {kRight, 311}, Aligned(Sized(t.value, 8, true), "Right"), "VirtualUsed%", "{#}%");
    skin.AddImage("steps_virtual.png", Steps(Crop(back, kVirtualTrack), 21, Rgb(0x94a3b8)));
    // The count has to match the 21 frames asked of Steps above.
    AddPicture(ini, "PictureVirtual", kVirtualTrack.topLeft(), "VirtualUsed%", "steps_virtual.png")
        .Set("PictureCount", 21).Set("Direction", "Vertical");
    AddValueLabel(ini, "LabelVirtualUsed", {kLeft, 336}, small, "VirtualUsed", "{#.#}B in use")
        .Set("Unit", "Auto");
}

void AddBattery(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    AddText(ini, "LabelBatteryCaption", {kLeft, 357}, Coloured(t.caption, t.battery), "BATTERY");
    BatteryLook look{t.muted, t.battery, Rgb(0xef4444), t.text};
    // Twelve frames of 24 by 14 side by side, 288 pixels across: DrawBatteryFrame paints 0 to 9 as
    // charge levels, 10 as a plug and 11 as a bolt.
    skin.AddImage("battery.png", FramesOver(Crop(back, QRect(kBatteryIcon, kBatterySize)), 12, true,
                                            [&](QPainter& p, QRectF f, int i) { DrawBatteryFrame(p, f, i, look); }));
    AddPicture(ini, "PictureBattery", kBatteryIcon, "BatteryLife", "battery.png");
    AddValueLabel(ini, "LabelBattery", {100, 355}, Aligned(Sized(t.value, 8, true), "Right"), "BatteryLife", "{#}%");
    QRect in = Inside(kBatteryWell);
    // Bars are 2 wide here, so half the inner width, 57, is enough to fill all 114 pixels.
    skin.AddImage("bars_battery.png", AreaColumn(2, in.height(), t.battery, Mix(t.well.fill, t.battery, 0.3)));
    AddBarGraph(ini, "GraphBattery", in.topLeft(), "BatteryLife", "VerticalBar", "bars_battery.png", in.width() / 2)
        .Set("Scroll", "Right").Note("Charge history, the newest at the left.");
    AddValueLabel(ini, "LabelBatteryTime", {kRight, 397}, Aligned(Sized(Coloured(t.value, t.muted), 7, false), "Right"),
                  "BatteryLifeTime", "{h}:{nn} left");
}

void AddFooter(IniFile& ini, const Theme& t) {
    // Both footer labels read Date; the format alone tells them apart.
    AddValueLabel(ini, "LabelDate", {kLeft, 418}, Sized(Coloured(t.value, t.muted), 8, false), "Date", "{d} {me}");
    AddValueLabel(ini, "LabelClock", {kRight, 418}, Aligned(Sized(t.value, 8, true), "Right"), "Date",
                  "{h12}:{nn} {ampm}");
}

}  // namespace

SkinOutput BuildSidebarSkin() {
    Theme t = Graphite();
    SkinOutput skin;
    skin.folder = "Sidebar";
    // Drawn before any section is added, since AddHeader, AddCpu, AddMemory and AddBattery all
    // need it for their images.
    QImage back = DrawBackground(t);
    skin.AddImage("background.png", back);
    AddSkinFiles(skin,
                 "Ostrel Sidebar\n\n"
                 "A tall strip for the edge of the screen: who is logged on where, the\n"
                 "processor load falling down a waterfall, a meter for each of up to eight\n"
                 "cores (a dash where the machine has none), memory as a line running down,\n"
                 "page file and address space, the battery with its history and time left.\n",
                 t.memory, Rgb(0x6d28d9), Rgb(0xffffff));

    IniFile& ini = skin.AddIni("skin.ini");
    AddInformation(ini, "Ostrel Sidebar", "description.txt", "icon.ico");
    AddConfig(ini, "500", "Auto");
    AddBackground(ini, "background.png");
    AddHeader(ini, skin, t, back);
    AddCpu(ini, skin, t, back);
    AddMemory(ini, skin, t, back);
    AddBattery(ini, skin, t, back);
    AddFooter(ini, t);
    return skin;
}

}  // namespace ostrel::skingen
