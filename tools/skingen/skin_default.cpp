// Default: the skin a fresh start shows. Compact and readable at 100 %: the
// time, processor load with a history per core, memory, swap, network rates
// with a history, the root drive and the battery, and four window buttons.
#include <QPainter>

#include "skingen/skins.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

constexpr int kWidth = 232;
constexpr int kHeight = 332;
constexpr int kLeft = 12;
// The edge just past the inner columns: 12 + 208 = 220. Right-aligned labels are anchored here.
constexpr int kRight = kWidth - 12;
constexpr int kInner = kRight - kLeft;

// Wells the graphs and meters sit in; the one-pixel rim is outside the inner
// area the graphs cover.
const QRect kCpuWell(kLeft, 96, kInner, 40);
const QRect kNetWell(kLeft, 262, kInner, 34);
const QRect kMemoryTrack(kLeft, 162, kInner, 8);
const QRect kSwapTrack(kLeft, 208, kInner, 6);
const QRect kDiskTrack(54, 316, 56, 6);
const QPoint kBattery(196, 311);
const QSize kBatterySize(24, 14);
constexpr int kButtonSize = 18;
constexpr int kButtonTop = 7;

QRect Inside(QRect well) { return well.adjusted(1, 1, -1, -1); }

QImage DrawBackground(const Theme& t) {
    QImage image = NewImage(kWidth, kHeight);
    QPainter p(&image);
    DrawPanel(p, QRectF(0, 0, kWidth, kHeight), t.panel);
    p.drawImage(QPointF(kLeft, 10), MarkIcon(12, t.cpu, Rgb(0x2563eb), Rgb(0xffffff)));
    for (int y : {31, 74, 226, 304}) DrawHairline(p, QPointF(kLeft, y + 0.5), QPointF(kRight, y + 0.5), t.rule);
    for (QRect well : {kCpuWell, kNetWell}) {
        DrawWell(p, well, t.well);
        DrawGuides(p, Inside(well), Rgb(0xffffff, 16));
    }
    // A copy of the well's look whose radius follows each track, half its height, so the ends are
    // round: 4 for memory, 3 for swap and disk.
    WellLook track = t.well;
    for (QRect r : {kMemoryTrack, kSwapTrack, kDiskTrack}) {
        track.radius = r.height() / 2.0;
        DrawWell(p, r, track);
    }
    return image;
}

QImage Meter(const QImage& back, QRect track, QColor colour) {
    // The fill keeps one pixel clear on each side so that the track's rim stays visible: the
    // memory track of 208 by 8 is filled over 206 by 6, starting at (1, 1). The crop supplies the
    // empty track, so back must already be painted.
    return MeterFill(Crop(back, track), QRectF(track.size().width() > 0 ? 1 : 0, 1, track.width() - 2, track.height() - 2),
                     Mix(colour, Rgb(0x000000), 0.25), colour);
}

void AddHeader(IniFile& ini, const Theme& t) {
    // Width ends the label at x = 134, so a long computer name leaves the right of the header to
    // the buttons.
    AddValueLabel(ini, "LabelComputer", {30, 8}, Sized(Coloured(t.value, t.text), 9, true), "ComputerName", "{@}")
        .Set("Width", 104);
}

void AddClock(IniFile& ini, const Theme& t) {
    AddValueLabel(ini, "LabelTime", {9, 34}, Sized(Coloured(t.value, Rgb(0xf8fafc)), 22, false), "Date", "{hh24}:{nn}");
    AddValueLabel(ini, "LabelTimeSeconds", {96, 50}, Sized(Coloured(t.value, t.muted), 10, false), "Date", "{ss}");
    AddValueLabel(ini, "LabelWeekday", {kRight, 38}, Aligned(Sized(Coloured(t.value, t.cpu), 9, true), "Right"), "Date",
                  "{wwe}");
    // Day and month only: "28 September" still clears the seconds, a year after it would not.
    AddValueLabel(ini, "LabelDate", {kRight, 54}, Aligned(Coloured(t.value, t.muted), "Right"), "Date", "{d} {mme}");
}

void AddCpu(IniFile& ini, SkinOutput& skin, const Theme& t) {
    AddText(ini, "LabelCpuCaption", {kLeft, 81}, Coloured(t.caption, t.cpu), "CPU");
    // One list colours both the numbers beside the caption and the graph lines, which makes the
    // numbers the legend.
    const QColor cores[] = {t.core1, t.core2, t.core3, t.core4};
    for (int i = 0; i < 4; ++i)
        AddText(ini, "LabelCpuCore" + std::to_string(i + 1), {42 + i * 9, 81}, Coloured(t.caption, cores[i]),
                std::to_string(i + 1));
    AddValueLabel(ini, "LabelCpuValue", {kRight, 76}, Aligned(Sized(t.value, 11, true), "Right"), "CpuUsage", "{#}%");

    QRect inner = Inside(kCpuWell);
    // The column is one pixel wide and as high as the inner well, 38, and the graph is given a
    // count of inner.width() = 206. Its colours are mixed from the well's fill, so unlike the
    // meters it needs no crop of the background.
    skin.AddImage("graph_cpu.png", AreaColumn(1, inner.height(), Mix(t.well.fill, t.cpu, 0.8), Mix(t.well.fill, t.cpu, 0.22)));
    AddBarGraph(ini, "GraphCpu", inner.topLeft(), "CpuUsage", "VerticalBar", "graph_cpu.png", inner.width())
        .Set("Scroll", "RightLeft")
        .Note("Whole-system load as an area, newest at the right; a line per core over it.");
    for (int i = 0; i < 4; ++i) {
        // Each line starts at the same corner as the area, and ZOrder 1 lifts it above. The count
        // is half the width, 206 / 2 = 103, and belongs with the Offset of 1; change them
        // together. The Cpu key numbers cores from 1, and the alpha of 170 lets crossing lines
        // show through one another.
        AddLineGraph(ini, "GraphCpuCore" + std::to_string(i + 1), inner.topLeft(), "CpuUsage", "VerticalLine",
                     WithAlpha(cores[i], 170), inner.height(), inner.width() / 2)
            .Set("Cpu", i + 1)
            .Set("Offset", 1)
            .Set("Scroll", "RightLeft")
            .Set("ZOrder", 1);
    }
}

void AddMemory(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    AddText(ini, "LabelMemoryCaption", {kLeft, 146}, Coloured(t.caption, t.memory), "MEMORY");
    AddValueLabel(ini, "LabelMemoryValue", {kRight, 141}, Aligned(Sized(t.value, 11, true), "Right"), "MemoryUsed%", "{#}%");
    // Strip and bar share kMemoryTrack, so the fill lands exactly on the track painted in the
    // background. A count of 1 makes a single bar of it, not a history.
    skin.AddImage("meter_memory.png", Meter(back, kMemoryTrack, t.memory));
    AddBarGraph(ini, "GraphMemory", kMemoryTrack.topLeft(), "MemoryUsed%", "HorizontalBar", "meter_memory.png", 1);
    TextFont small = Sized(Coloured(t.value, t.muted), 8, false);
    AddValueLabel(ini, "LabelMemoryUsed", {kLeft, 173}, small, "MemoryUsed", "{#.#}B used").Set("Unit", "Auto");
    AddValueLabel(ini, "LabelMemoryTotal", {kRight, 173}, Aligned(small, "Right"), "MemoryTotal", "of {#.#}B")
        .Set("Unit", "Auto");

    AddText(ini, "LabelSwapCaption", {kLeft, 193}, Coloured(t.caption, t.swap), "RAM + SWAP");
    AddValueLabel(ini, "LabelSwapValue", {kRight, 190}, Aligned(Sized(t.value, 9, true), "Right"), "PagefileUsed%", "{#}%");
    skin.AddImage("meter_swap.png", Meter(back, kSwapTrack, t.swap));
    AddBarGraph(ini, "GraphSwap", kSwapTrack.topLeft(), "PagefileUsed%", "HorizontalBar", "meter_swap.png", 1);
}

void AddNetwork(IniFile& ini, SkinOutput& skin, const Theme& t) {
    AddText(ini, "LabelNetCaption", {kLeft, 233}, Coloured(t.caption, t.down), "NETWORK");
    TextFont small = Sized(Coloured(t.value, t.muted), 8, false);
    // From x = 70 a width of 54 ends at 124; the address grows leftwards from 220 towards it, so a
    // wider name would cut into its room.
    AddValueLabel(ini, "LabelNetName", {70, 231}, small, "InterfaceName", "{@}").Set("Width", 54);
    AddValueLabel(ini, "LabelNetAddress", {kRight, 231}, Aligned(small, "Right"), "IpAddr", "{@}");
    TextFont rate = Sized(t.value, 10, true);
    // The rates wear the colours of the graph below, down for the area and up for the line, and so
    // serve as its legend.
    AddValueLabel(ini, "LabelNetDown", {kLeft, 243}, Coloured(rate, t.down), "NetworkDown", "\xe2\x86\x93 {#.#}B/s");
    AddValueLabel(ini, "LabelNetUp", {kRight, 243}, Aligned(Coloured(rate, t.up), "Right"), "NetworkUp",
                  "\xe2\x86\x91 {#.#}B/s");

    QRect inner = Inside(kNetWell);
    skin.AddImage("graph_down.png", AreaColumn(1, inner.height(), Mix(t.well.fill, t.down, 0.6), Mix(t.well.fill, t.down, 0.15)));
    AddBarGraph(ini, "GraphNetDown", inner.topLeft(), "NetworkDown", "VerticalBar", "graph_down.png", inner.width())
        .Set("Scroll", "RightLeft")
        .Note("Received as an area, sent as a line, both against their own peak.");
    // As with the core lines, half as many points as columns go with an Offset of 1, and ZOrder 1
    // keeps the line on top of the area.
    AddLineGraph(ini, "GraphNetUp", inner.topLeft(), "NetworkUp", "VerticalLine", t.up, inner.height(), inner.width() / 2)
        .Set("Offset", 1)
        .Set("Scroll", "RightLeft")
        .Set("Width", 1)
        .Set("ZOrder", 1);
}

void AddFooter(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    AddText(ini, "LabelDiskCaption", {kLeft, 313}, Coloured(t.caption, t.disk), "DISK /");
    skin.AddImage("meter_disk.png", Meter(back, kDiskTrack, t.disk));
    // Bar and figure each name the disk, so both Disk keys have to change together.
    AddBarGraph(ini, "GraphDisk", kDiskTrack.topLeft(), "DiskUsed%", "HorizontalBar", "meter_disk.png", 1).Set("Disk", 1);
    // QRect::right() is the last column inside, 54 + 56 - 1 = 109, so the figure starts at 116.
    AddValueLabel(ini, "LabelDiskValue", {kDiskTrack.right() + 7, 311}, Sized(t.value, 8, true), "DiskUsed%", "{#}%").Set("Disk", 1);

    BatteryLook look{t.muted, t.battery, Rgb(0xef4444), t.text};
    skin.AddImage("battery.png", FramesOver(Crop(back, QRect(kBattery, kBatterySize)), 12, true,
                                            [&](QPainter& p, QRectF f, int i) { DrawBatteryFrame(p, f, i, look); }));
    AddPicture(ini, "PictureBattery", kBattery, "BatteryLife", "battery.png")
        .Note("Charge level, a plug on mains power, a bolt while charging.");
    // Right-aligned to end at 191, five pixels short of the battery picture at 196, so extra
    // digits grow away from it.
    AddValueLabel(ini, "LabelBattery", {191, 311}, Aligned(Sized(t.value, 8, true), "Right"), "BatteryLife", "{#}%");
}

}  // namespace

SkinOutput BuildDefaultSkin() {
    Theme t = Graphite();
    SkinOutput skin;
    skin.folder = "Default";
    // Painted once and first: the meters, the battery and the header buttons take their frames
    // from it, so a change to the background reaches them as well.
    QImage back = DrawBackground(t);
    skin.AddImage("background.png", back);
    AddSkinFiles(skin,
                 "Ostrel Default\n\n"
                 "The skin Ostrel Monitor starts with: the time and date, processor load with a\n"
                 "line for each of the first four cores, memory and swap, the first network\n"
                 "interface with its address and rates, the root drive and the battery.\n\n"
                 "The arrows button switches to the Compact skin; the others show this\n"
                 "information, minimise the window and close the program.\n",
                 t.cpu, Rgb(0x2563eb), Rgb(0xffffff));

    IniFile& ini = skin.AddIni("skin.ini");
    AddInformation(ini, "Ostrel Default", "description.txt", "icon.ico");
    AddConfig(ini, "500", "Auto");
    AddBackground(ini, "background.png");
    AddHeader(ini, t);
    // The switch button leads to Compact, the folder name BuildCompactSkin sets. kRight + 2 places
    // the row slightly into the right margin.
    AddHeaderButtons(skin, ini, t, back, {kRight + 2, kButtonTop}, kButtonSize,
                     {{"SkinInfo", ButtonGlyph::Info, "button_info.png"},
                      {"SkinChange", ButtonGlyph::Switch, "button_next.png"},
                      {"Minimum", ButtonGlyph::Minimise, "button_minimise.png"},
                      {"Exit", ButtonGlyph::Close, "button_close.png"}},
                     "Compact");
    AddClock(ini, t);
    AddCpu(ini, skin, t);
    AddMemory(ini, skin, t, back);
    AddNetwork(ini, skin, t);
    AddFooter(ini, skin, t, back);
    return skin;
}

}  // namespace ostrel::skingen
