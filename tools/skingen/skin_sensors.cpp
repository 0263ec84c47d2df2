// Sensors: what today's machines tell about themselves. The hottest processor
// sensor with its history, the fan, the processor clock, the load averages and
// uptime, the three processes using most processor time, and the graphics card.
// A machine without a sensor or a graphics driver that reports its load shows
// the captions alone: the values draw nothing rather than a made-up zero.
#include <QPainter>

#include "skingen/skins.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

// Everything is laid out in pixels from these: the content runs from x 12 to x 220, which leaves
// 208 across.
constexpr int kWidth = 232;
constexpr int kHeight = 316;
constexpr int kLeft = 12;
constexpr int kRight = kWidth - 12;
constexpr int kInner = kRight - kLeft;
constexpr int kButtonSize = 18;
constexpr int kButtonTop = 7;
constexpr int kTopProcesses = 3;

const QRect kHeatWell(kLeft, 60, kInner, 36);
const QRect kGpuTrack(kLeft, 274, kInner, 6);

// Takes the one-pixel rim off a well so a graph stays within it: the 208 by 36 heat well leaves
// 206 by 34.
QRect Inside(QRect well) { return well.adjusted(1, 1, -1, -1); }

// Paints the parts that do not change with the readings: panel, icon, rules, heat well with its
// guides, and graphics track. AddGpu cuts the meter's background out of this image, so the track
// must already be in it.
QImage DrawBackground(const Theme& t) {
    QImage image = NewImage(kWidth, kHeight);
    QPainter p(&image);
    DrawPanel(p, QRectF(0, 0, kWidth, kHeight), t.panel);
    p.drawImage(QPointF(kLeft, 10), MarkIcon(12, Rgb(0xf97316), Rgb(0xdc2626), Rgb(0xffffff)));
    // The half pixel runs each rule through the middle of a pixel row instead of along the edge
    // between two.
    for (int y : {31, 124, 170, 250}) DrawHairline(p, QPointF(kLeft, y + 0.5), QPointF(kRight, y + 0.5), t.rule);
    DrawWell(p, kHeatWell, t.well);
    DrawGuides(p, Inside(kHeatWell), Rgb(0xffffff, 16));
    WellLook track = t.well;
    // Half of the height, 3 for this 6-pixel track, rounds the ends fully.
    track.radius = kGpuTrack.height() / 2.0;
    DrawWell(p, kGpuTrack, track);
    return image;
}

void AddHeat(IniFile& ini, SkinOutput& skin, const Theme& t) {
    const QColor heat = Rgb(0xf97316);
    AddText(ini, "LabelHeatCaption", {kLeft, 45}, Coloured(t.caption, heat), "PROCESSOR");
    // The literal is split before the C because C is a hex digit and would otherwise be read as
    // part of the \xb0 escape. The two bytes are the degree sign in UTF-8.
    AddValueLabel(ini, "LabelHeatValue", {kRight, 40}, Aligned(Sized(t.value, 11, true), "Right"), "Temperature",
                  "{#}\xc2\xb0" "C")
        .Note("The hottest processor sensor; Sensor=chip/label names another.");
    QRect inner = Inside(kHeatWell);
    // A column one pixel wide and as tall as the inside of the well; 206 of them, the width passed
    // to AddBarGraph below, fill it from side to side.
    skin.AddImage("graph_heat.png", AreaColumn(1, inner.height(), Mix(t.well.fill, heat, 0.8), Mix(t.well.fill, heat, 0.2)));
    AddBarGraph(ini, "GraphHeat", inner.topLeft(), "Temperature", "VerticalBar", "graph_heat.png", inner.width())
        .Set("Scroll", "RightLeft")
        .Note("Degrees on a 0 to 100 scale, newest at the right.");
    TextFont small = Coloured(t.value, t.muted);
    AddValueLabel(ini, "LabelClock", {kLeft, 102}, small, "CpuClock", "{#} MHz");
    AddValueLabel(ini, "LabelFan", {kRight, 102}, Aligned(small, "Right"), "FanSpeed", "fan {#} rpm");
}

void AddLoad(IniFile& ini, const Theme& t) {
    AddText(ini, "LabelLoadCaption", {kLeft, 136}, Coloured(t.caption, t.cpu), "LOAD");
    TextFont value = Sized(t.value, 9, true);
    AddValueLabel(ini, "LabelLoad1", {60, 133}, value, "LoadAverage1", "{#.##}");
    AddValueLabel(ini, "LabelLoad5", {104, 133}, Coloured(t.value, t.muted), "LoadAverage5", "{#.##}");
    AddValueLabel(ini, "LabelLoad15", {148, 133}, Coloured(t.value, t.muted), "LoadAverage15", "{#.##}");
    TextFont small = Coloured(t.value, t.muted);
    AddValueLabel(ini, "LabelUptime", {kLeft, 150}, small, "Uptime", "up {hh}:{nn}");
    AddValueLabel(ini, "LabelProcesses", {kRight, 150}, Aligned(small, "Right"), "ProcessCount", "{#} processes");
}

void AddTop(IniFile& ini, const Theme& t) {
    AddText(ini, "LabelTopCaption", {kLeft, 182}, Coloured(t.caption, t.memory), "TOP PROCESSES");
    for (int i = 0; i < kTopProcesses; ++i) {
        // Rows at y 196, 212 and 228 stay clear of the rule at 250. The Process key counts from 1,
        // so i 0 gives LabelTopName1 with Process=1.
        const int y = 196 + i * 16;
        const std::string n = std::to_string(i + 1);
        // A width of 150 from x 12 ends at 162, which keeps a long name out of the share, drawn
        // back from x 220.
        AddValueLabel(ini, "LabelTopName" + n, {kLeft, y}, t.value, "TopCpuProcess", "{@}")
            .Set("Process", i + 1)
            .Set("Width", 150);
        AddValueLabel(ini, "LabelTopShare" + n, {kRight, y}, Aligned(Coloured(t.value, t.muted), "Right"),
                      "TopCpuProcess%", "{#.#}%")
            .Set("Process", i + 1);
    }
}

void AddGpu(IniFile& ini, SkinOutput& skin, const Theme& t, const QImage& back) {
    const QColor gpu = Rgb(0x34d399);
    AddText(ini, "LabelGpuCaption", {kLeft, 262}, Coloured(t.caption, gpu), "GRAPHICS");
    AddValueLabel(ini, "LabelGpuValue", {kRight, 257}, Aligned(Sized(t.value, 9, true), "Right"), "GpuUsage", "{#}%");
    AddValueLabel(ini, "LabelGpuHeat", {150, 257}, Aligned(Coloured(t.value, t.muted), "Right"), "GpuTemperature",
                  "{#}\xc2\xb0" "C");
    // The fill is painted over a crop of the finished background, so the image carries the track
    // with it. The rectangle is relative to that crop: inset by 1, it is 206 by 4 inside the 208
    // by 6 track.
    skin.AddImage("meter_gpu.png", MeterFill(Crop(back, kGpuTrack), QRectF(1, 1, kGpuTrack.width() - 2, kGpuTrack.height() - 2),
                                             Mix(gpu, Rgb(0x000000), 0.25), gpu));
    // A single bar here, where the heat graph takes 206 columns of history.
    AddBarGraph(ini, "GraphGpu", kGpuTrack.topLeft(), "GpuUsage", "HorizontalBar", "meter_gpu.png", 1);
    TextFont small = Coloured(t.value, t.muted);
    AddValueLabel(ini, "LabelGpuMemory", {kLeft, 288}, small, "GpuMemoryUsed", "{#.#}B").Set("Unit", "Auto");
    AddValueLabel(ini, "LabelGpuMemoryTotal", {kRight, 288}, Aligned(small, "Right"), "GpuMemoryTotal", "of {#.#}B")
        .Set("Unit", "Auto");
}

}  // namespace

SkinOutput BuildSensorsSkin() {
    Theme t = Graphite();
    SkinOutput skin;
    skin.folder = "Sensors";
    // Must come first: the header buttons and the graphics meter are given this image to build on.
    QImage back = DrawBackground(t);
    skin.AddImage("background.png", back);
    AddSkinFiles(skin,
                 "Ostrel Sensors\n\n"
                 "What the machine tells about itself: the hottest processor sensor with its\n"
                 "history, the processor clock and a fan, the load averages and the time since\n"
                 "start, the three processes using the most processor time, and the graphics\n"
                 "card's load, temperature and memory where its driver reports them.\n\n"
                 "A value the machine does not give stays empty.\n",
                 Rgb(0xf97316), Rgb(0xdc2626), Rgb(0xffffff));

    // The reference points into a deque inside skin. The helpers may go on adding images through
    // skin without disturbing it, as those live in another container.
    IniFile& ini = skin.AddIni("skin.ini");
    AddInformation(ini, "Ostrel Sensors", "description.txt", "icon.ico");
    AddConfig(ini, "1000", "Auto");
    AddBackground(ini, "background.png");
    AddValueLabel(ini, "LabelComputer", {30, 8}, Sized(Coloured(t.value, t.text), 9, true), "ComputerName", "{@}")
        .Set("Width", 120);
    AddHeaderButtons(skin, ini, t, back, {kRight + 2, kButtonTop}, kButtonSize,
                     {{"SkinChange", ButtonGlyph::Switch, "button_next.png"},
                      {"Exit", ButtonGlyph::Close, "button_close.png"}},
                     "Default");
    AddHeat(ini, skin, t);
    AddLoad(ini, t);
    AddTop(ini, t);
    AddGpu(ini, skin, t, back);
    return skin;
}

}  // namespace ostrel::skingen
