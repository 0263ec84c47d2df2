// Digital: a desk gadget with a reflective LCD. Every value is drawn from
// digit strips (seven-segment on the LCD, keyed pixel digits on the case),
// with unit images for %, bytes and byte rates. The case is cut out of a
// magenta key colour, so its edges are hard pixel steps.
#include <QLinearGradient>
#include <QPainter>

#include "skingen/dot_font.h"
#include "skingen/seven_segment.h"
#include "skingen/skins.h"
#include "skingen/stroke_font.h"
#include "skingen/theme.h"

namespace ostrel::skingen {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 132;
// Case pixels of exactly this colour become holes in the window. TransColor in BuildDigitalSkin
// spells the same value as 255,0,255, so the two have to change together.
const QColor kKey = Rgb(0xff00ff);
const QColor kCaseTop = Rgb(0x34373d);
const QColor kCaseBottom = Rgb(0x1f2125);
const QColor kLcd = Rgb(0xa9b690);
const QColor kInk = Rgb(0x1b2413);
const QColor kAmber = Rgb(0xffb020);
const QRect kScreen(10, 10, 280, 88);

// Digit cells: big time, small time and date, stats.
const QSize kBig(22, 40);
const QSize kSmall(12, 22);
const QSize kStat(10, 16);
const QSize kPixel(12, 14);  // keyed digits on the case

// The clock is laid edge to edge: two big cells from x 20 end at 64, where the colon starts, and
// its 10 pixels end at 74, where the minutes start. A new kBig width means new numbers here.
const QRect kColon(64, 22, 10, 40);
const QPoint kHour(20, 22);
const QPoint kMinute(74, 22);
// y 40 plus the 22 pixels of a small cell gives 62, the same lower edge as the big digits (22 +
// 40).
const QPoint kSecond(122, 40);
const QRect kWeek(170, 24, 36, 14);
const QPoint kMonth(214, 22);
const QPoint kDay(252, 22);
const int kStatCaption = 70;
const int kStatDigits = 79;
// Indexed by column, for the captions painted in DrawCase as well as the values placed by AddStat.
const int kStatX[4] = {18, 72, 140, 214};
const QRect kSignal(208, 108, 38, 14);
const QRect kInfo(254, 107, 16, 16);
const QRect kClose(274, 107, 16, 16);

QColor Ghost() { return Mix(kLcd, kInk, 0.09); }

SegmentLook LcdSegments(double thickness) { return {kInk, Ghost(), thickness, 0.7, 0.07}; }

// The case outline, hard edged: corners cut in steps of two pixels.
bool InsideCase(int x, int y) {
    // dx and dy run from 1 at the inner edge of the cut zone to 6 at the border, and are 0 between
    // the zones. Halving them as integers makes the steps: in row 0 dy is 6, so a dx of 2 or more
    // falls out (x 0 to 4); rows 1 and 2 lose x 0 to 2, rows 3 and 4 lose x 0, and row 5 loses
    // nothing. The other corners mirror this.
    int cut = 6;
    int dx = x < cut ? cut - x : x >= kWidth - cut ? x - (kWidth - cut - 1) : 0;
    int dy = y < cut ? cut - y : y >= kHeight - cut ? y - (kHeight - cut - 1) : 0;
    return (dx / 2) + (dy / 2) < cut / 2 + 1 || (dx == 0 || dy == 0);
}

QImage DrawCase() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QLinearGradient body(0, 0, 0, kHeight);
    body.setColorAt(0, kCaseTop);
    body.setColorAt(1, kCaseBottom);
    {
        QPainter p(&image);
        // A new QImage holds undefined pixels, so this first fill has to cover the whole picture.
        p.fillRect(image.rect(), body);
        p.fillRect(QRect(0, 0, kWidth, 1), Rgb(0x4a4e56));
        Smooth(p);
        // The LCD sits in a dark bevel; the digits are copied over its flat
        // middle, which must stay one colour.
        p.fillRect(kScreen.adjusted(-3, -3, 3, 3), Rgb(0x101114));
        p.fillRect(kScreen.adjusted(-1, -1, 1, 1), Mix(kLcd, kInk, 0.35));
        p.fillRect(kScreen, kLcd);
        DotStyle caption{1, 1, false, false, Mix(kLcd, kInk, 0.75), std::nullopt};
        const char* names[4] = {"CPU", "MEM", "DOWN", "UP"};
        // The order of the names is the column order of the AddStat calls; swapping two here would
        // caption the wrong value.
        for (int i = 0; i < 4; ++i) DrawDotText(p, QPointF(kStatX[i], kStatCaption), names[i], caption);
        DotStyle dash{2, 2, false, false, kInk, std::nullopt};
        // Two month cells from x 214 end at 238, so the dash starts at 239, in the gap before the
        // day at 252.
        DrawDotText(p, QPointF(kMonth.x() + 2 * kSmall.width() + 1, 27), "-", dash);
        StrokeStyle label{6, 0.2, 1.8, Mix(kAmber, kCaseBottom, 0.25)};
        DrawStrokeText(p, QPointF(14, 112), "SWAP", label);
        DrawStrokeText(p, QPointF(110, 112), "VIRT", label);
        DrawStrokeText(p, QPointF(188, 112), "NET", label);
    }
    // Runs last, once the painter has closed, so that it replaces the gradient and the top
    // highlight in the corners with the exact key. A pixel blended at the edge would not match the
    // key and would stay as a pink fringe.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!InsideCase(x, y)) image.setPixel(x, y, kKey.rgb());
    return image;
}

// The image is as tall as the digit cell because Checker::Label reports a unit whose height
// differs from its digits. The text starts 7 rows above the bottom (row 9 of 16) and 2 pixels in,
// which keeps it off the last digit.
QImage DotUnit(const std::string& text, QSize cell) {
    DotStyle style{1, 1, false, false, kInk, std::nullopt};
    int w = static_cast<int>(DotTextWidth(text, style)) + 2;
    QImage image = NewImage(w, cell.height(), kLcd);
    QPainter p(&image);
    DrawDotText(p, QPointF(2, cell.height() - 7), text, style);
    return image;
}

// Pixel digits for the case, over the key colour so that only the lit
// squares are drawn.
QImage PixelStrip() {
    // Eleven cells, 0 to 9 and then the point, make 132 pixels. Checker::Label expects a width
    // that divides by 11.
    QImage strip(kPixel.width() * 11, kPixel.height(), QImage::Format_RGB32);
    strip.fill(kKey);
    QPainter p(&strip);
    DotStyle style{2, 2, false, false, kAmber, std::nullopt};
    for (int d = 0; d < 11; ++d) {
        std::string ch(1, d == 10 ? '.' : static_cast<char>('0' + d));
        DrawDotText(p, QPointF(d * kPixel.width(), 0), ch, style);
    }
    return strip;
}

QImage PixelPercent() {
    QImage image(kPixel.width(), kPixel.height(), QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    DrawDotText(p, QPointF(1, 0), "%", DotStyle{2, 2, false, false, Mix(kAmber, kCaseBottom, 0.25), std::nullopt});
    return image;
}

// Five bars like a signal meter, one more lit per sixth of the peak, over
// the key colour: drawn keyed, so the case shows between the bars.
QImage SignalFrames() {
    // Six frames of 38 pixels, 228 in all; PictureCount on PictureSignal has to name the same
    // number.
    QImage strip(kSignal.width() * 6, kSignal.height(), QImage::Format_RGB32);
    strip.fill(kKey);
    QPainter p(&strip);
    for (int frame = 0; frame < 6; ++frame) {
        for (int bar = 0; bar < 5; ++bar) {
            // The heights come out as 4, 6, 8, 11 and 14: the extra term stretches the last two,
            // so that the tallest fills the strip. Bars start 8 apart and are 6 wide, so the fifth
            // ends at 38, exactly the frame width.
            int h = 4 + bar * 2 + (bar > 2 ? bar - 2 : 0);
            QRect r(frame * kSignal.width() + bar * 8, kSignal.height() - h, 6, h);
            // Frame 0 has no lit bar and frame 5 has five. Unlit bars are still painted, in a dim
            // amber, and only the gaps keep the key.
            p.fillRect(r, bar < frame ? kAmber : Mix(kAmber, kCaseBottom, 0.72));
        }
    }
    return strip;
}

void AddImages(SkinOutput& skin, const QImage& keyed) {
    skin.AddImage("signal.png", SignalFrames());
    skin.AddImage("digits_big.png", SegmentStrip(kBig.width(), kBig.height(), kLcd, LcdSegments(4.2), QMarginsF(3, 1, 3, 1)));
    skin.AddImage("digits_small.png", SegmentStrip(kSmall.width(), kSmall.height(), kLcd, LcdSegments(2.4), QMarginsF(2, 1, 2, 1)));
    skin.AddImage("digits_stat.png", SegmentStrip(kStat.width(), kStat.height(), kLcd, LcdSegments(1.9), QMarginsF(1.5, 1, 1.5, 1)));
    skin.AddImage("digits_case.png", PixelStrip());
    skin.AddImage("unit_case_percent.png", PixelPercent());
    skin.AddImage("unit_percent.png", DotUnit("%", kStat));
    const char* bytes[4] = {"B", "KB", "MB", "GB"};
    const char* rates[4] = {"B/s", "KB/s", "MB/s", "GB/s"};
    const char* names[4] = {"", "k", "m", "g"};
    for (int i = 0; i < 4; ++i) {
        // These file names are built again in AddStat from the same pieces, for instance
        // unit_krate.png, so the prefixes and the words byte and rate must stay equal in both
        // places.
        skin.AddImage(std::string("unit_") + names[i] + "byte.png", DotUnit(bytes[i], kStat));
        skin.AddImage(std::string("unit_") + names[i] + "rate.png", DotUnit(rates[i], kStat));
    }
    skin.AddImage("colon.png", FramesOnColour(kColon.size(), kLcd, 1, true, [](QPainter& p, QRectF f, int) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The lower square sits 0.8 pixels left of the upper one, which gives the colon a slight
        // lean.
        double c = f.center().x() - 0.3;
        p.drawRect(QRectF(c - 2, f.top() + 11, 4, 4));
        p.drawRect(QRectF(c - 2.8, f.top() + 25, 4, 4));
    }));
    DotStyle week{2, 2, false, true, kInk, Ghost()};
    const char* days[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // The frames of this strip are stacked downwards, which is why PictureWeek sets Direction to
    // Vertical.
    skin.AddImage("week.png", FramesOnColour(kWeek.size(), kLcd, 7, false, [&](QPainter& p, QRectF f, int i) {
        DrawDotText(p, f.topLeft(), days[i], week);
    }));
    ButtonLook look{Rgb(0x9ca3af), Rgb(0xffffff), Rgb(0xffffff, 30), Rgb(0x000000, 60), 1.0};
    ButtonLook close{Rgb(0x9ca3af), Rgb(0xffffff), Rgb(0xc2410c), Rgb(0x9a3412), 1.0};
    // The backing of each button is cropped from the case at the very rectangle where the button
    // is placed later. With another position the case gradient would no longer line up around it.
    skin.AddImage("button_info.png", ButtonStrip(Crop(keyed, kInfo), ButtonGlyph::Info, look));
    skin.AddImage("button_close.png", ButtonStrip(Crop(keyed, kClose), ButtonGlyph::Close, close));
}

void AddStat(IniFile& ini, int column, const std::string& name, const std::string& function, const std::string& units) {
    Section& s = AddBitmapLabel(ini, "Label" + name, {kStatX[column], kStatDigits}, function, "{#.#}",
                                "digits_stat.png", "Left");
    // A percentage needs one fixed unit image and no decimals, so it replaces the format and
    // returns before the scaled units are set. With "rate" the code below names unit_rate.png,
    // unit_krate.png, unit_mrate.png and unit_grate.png.
    if (units == "percent") {
        s.Set("Format", "{#}").Set("UnitBitmap", "unit_percent.png");
        return;
    }
    s.Set("Unit", "Auto").Set("ByteBitmap", "unit_" + units + ".png");
    s.Set("KbyteBitmap", "unit_k" + units + ".png").Set("MbyteBitmap", "unit_m" + units + ".png");
    s.Set("GbyteBitmap", "unit_g" + units + ".png");
}

}  // namespace

SkinOutput BuildDigitalSkin() {
    SkinOutput skin;
    skin.folder = "Digital";
    QImage back = DrawCase();
    // The stored case keeps its magenta corners, since the program cuts them out by TransColor.
    // The cut-out copy made next serves only as backing for the two buttons.
    skin.AddImage("case.png", back);
    AddImages(skin, CutOut(back, nullptr, &kKey));
    AddSkinFiles(skin,
                 "Ostrel Digital\n\n"
                 "A desk gadget with a seven-segment LCD: the time with a blinking colon,\n"
                 "weekday and date, processor load, memory in use and the network rates\n"
                 "with their units; swap and virtual memory in amber pixels on the case.\n",
                 Rgb(0xa9b690), Rgb(0x5f6b4a), Rgb(0x1b2413));

    IniFile& ini = skin.AddIni("skin.ini");
    AddInformation(ini, "Ostrel Digital", "description.txt", "icon.ico");
    AddConfig(ini, "500", "Auto");
    AddBackground(ini, "case.png").Set("TransColor", "255,0,255").Note("Magenta pixels are cut out of the window.");

    AddBitmapLabel(ini, "LabelHour", kHour, "Date", "{hh24}", "digits_big.png", "Left");
    AddPicture(ini, "PictureColon", kColon.topLeft(), "Picture", "colon.png").Set("Blink", "1000");
    AddBitmapLabel(ini, "LabelMinute", kMinute, "Date", "{nn}", "digits_big.png", "Left");
    AddBitmapLabel(ini, "LabelSecond", kSecond, "Date", "{ss}", "digits_small.png", "Left");
    AddPicture(ini, "PictureWeek", kWeek.topLeft(), "Week", "week.png").Set("Direction", "Vertical");
    AddBitmapLabel(ini, "LabelMonth", kMonth, "Date", "{mm}", "digits_small.png", "Left");
    AddBitmapLabel(ini, "LabelDay", kDay, "Date", "{dd}", "digits_small.png", "Left");

    // The second argument picks the entry of kStatX and so the painted caption above the value.
    AddStat(ini, 0, "Cpu", "CpuUsage", "percent");
    AddStat(ini, 1, "Memory", "MemoryUsed", "byte");
    AddStat(ini, 2, "Down", "NetworkDown", "rate");
    AddStat(ini, 3, "Up", "NetworkUp", "rate");

    // Room for 100%: three digits and the unit take four cells of 12 pixels, so from x 44 the
    // value ends at 92, before VIRT at 110. The virtual memory value from 140 ends at 188, just
    // where NET begins, so wider cells would run into it.
    AddBitmapLabel(ini, "LabelSwap", {44, 108}, "PagefileUsed%", "{#}", "digits_case.png", "Left")
        .Set("TransColor", "255,0,255")
        .Set("UnitBitmap", "unit_case_percent.png")
        .Note("Drawn over the case: the key colour of these digits is left out.");
    AddBitmapLabel(ini, "LabelVirtual", {140, 108}, "VirtualUsed%", "{#}", "digits_case.png", "Left")
        .Set("TransColor", "255,0,255")
        .Set("UnitBitmap", "unit_case_percent.png");

    AddPicture(ini, "PictureSignal", kSignal.topLeft(), "NetworkDown", "signal.png")
        .Set("PictureCount", 6)
        .Set("TransColor", "255,0,255")
        .Note("Received rate against its peak; the key colour lets the case show through.");
    AddButton(ini, "ButtonInfo", kInfo.topLeft(), "SkinInfo", "button_info.png");
    AddButton(ini, "ButtonClose", kClose.topLeft(), "Exit", "button_close.png");
    return skin;
}

}  // namespace ostrel::skingen
