/*
 * Paints a rough picture of one skin by reading its ini sections and drawing them onto the skin's
 * background image. Sections with a drawable kind are sorted into paint order and passed to the
 * painter for that kind, which takes bitmaps from the SkinOutput and values from a fixed sample
 * table. Labels turn a sample into text, graphs turn it into an invented history and pictures turn
 * it into a frame number. The clock and the machine's real load are not consulted, so the values
 * repeat from run to run. A missing background gives a null image, while a missing bitmap only
 * leaves its own item out.
 */
#include "skingen/preview.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "skingen/canvas_kit.h"
#include "skingen/sections.h"

namespace ostrel::skingen {

namespace {

// One made-up reading. When text is set, LabelText shows it and ignores number. Selector -1 is
// what SelectorOf gives a CpuUsage section without a Cpu key.
struct Sample {
    const char* function;
    int selector;
    double number;
    const char* text;
};

// Selector 0 stands for "any" where the function has none.
constexpr Sample kSamples[] = {
    {"CpuUsage", -1, 38, nullptr}, {"CpuUsage", 0, 38, nullptr}, {"CpuUsage", 1, 55, nullptr},
    {"CpuUsage", 2, 21, nullptr}, {"CpuUsage", 3, 64, nullptr}, {"CpuUsage", 4, 12, nullptr},
    {"MemoryUsed%", 0, 63, nullptr}, {"MemoryFree%", 0, 37, nullptr},
    {"MemoryUsed", 0, 10.1 * 1073741824.0, nullptr}, {"MemoryFree", 0, 5.5 * 1073741824.0, nullptr},
    {"MemoryTotal", 0, 15.6 * 1073741824.0, nullptr},
    {"PagefileUsed%", 0, 48, nullptr}, {"PagefileFree%", 0, 52, nullptr},
    {"PagefileUsed", 0, 11.8 * 1073741824.0, nullptr}, {"PagefileFree", 0, 12.2 * 1073741824.0, nullptr},
    {"PagefileTotal", 0, 24.0 * 1073741824.0, nullptr},
    {"VirtualUsed%", 0, 3, nullptr}, {"VirtualFree%", 0, 97, nullptr},
    {"VirtualUsed", 0, 612 * 1048576.0, nullptr}, {"VirtualFree", 0, 123.8 * 1099511627776.0, nullptr},
    {"VirtualTotal", 0, 128 * 1099511627776.0, nullptr},
    {"InterfaceNo", 1, 1, nullptr}, {"InterfaceName", 1, 0, "enp3s0"}, {"IpAddr", 1, 0, "192.168.1.23"},
    {"SubnetMask", 1, 0, "255.255.255.0"}, {"MacAddr", 1, 0, "3C-52-82-1A-7F-09"},
    {"NetSpeed", 1, 1e9, nullptr}, {"NetworkUp", 1, 88064, nullptr}, {"NetworkDown", 1, 1258291, nullptr},
    {"NetworkUpMax", 1, 1572864, nullptr}, {"NetworkDownMax", 1, 11744051, nullptr},
    {"NetworkUpTotal", 1, 734003200, nullptr}, {"NetworkDownTotal", 1, 9.4 * 1073741824.0, nullptr},
    {"Drive", 1, 0, "C"}, {"VolumeLabel", 1, 0, "system"}, {"DiskUsed%", 1, 58, nullptr},
    {"DiskFree%", 1, 42, nullptr}, {"DiskUsed", 1, 271 * 1073741824.0, nullptr},
    {"DiskFree", 1, 196 * 1073741824.0, nullptr}, {"DiskTotal", 1, 467 * 1073741824.0, nullptr},
    {"BatteryLife", 0, 76, nullptr}, {"BatteryLifeTime", 0, 3 * 3600 + 25 * 60, nullptr},
    {"UserName", 0, 0, "ada"}, {"ComputerName", 0, 0, "workstation"},
};

// With OSTREL_PREVIEW_SECOND set, a second interface, drive and more cores
// are present too, to look at the rows made for them.
bool SecondPresent() { return !qEnvironmentVariableIsEmpty("OSTREL_PREVIEW_SECOND"); }

// Rows are tried in table order and the first match wins. A row with selector 0 accepts whatever
// was asked for, so MemoryUsed% gives 63 even though SelectorOf returns 1 for it. Null means the
// item has no such device, and labels and value pictures then draw nothing.
const Sample* FindSample(const std::string& function, int selector) {
    // The table describes one interface and one drive, so the extra ones borrow row 1. CpuUsage is
    // left out because its selector means a core.
    if (SecondPresent() && selector >= 2 && selector <= 8 && Upper(function) != "CPUUSAGE") selector = 1;
    if (SecondPresent() && selector >= 5 && selector <= 8) selector -= 4;
    for (const auto& s : kSamples)
        if (Upper(s.function) == Upper(function) && (s.selector == selector || s.selector == 0)) return &s;
    return nullptr;
}

// Reduces the Cpu, Interface and Disk keys to the one number that FindSample and PictureFrame
// compare. Cpu=TOTAL gives 0, and a missing Interface or Disk key counts as the first device.
int SelectorOf(const Section& s) {
    if (s.Has("Cpu")) return s.Word("Cpu") == "TOTAL" ? 0 : s.GetInt("Cpu", 0);
    std::string f = s.Word("Function");
    if (f == "CPUUSAGE" || f == "CPUDISABLE") return -1;
    if (s.Has("Interface")) return s.GetInt("Interface", 1);
    if (s.Has("Disk")) return s.GetInt("Disk", 1);
    return 1;
}

// Strips trailing zeros after a decimal point, and then the point itself: "10.10" becomes "10.1"
// and "38.00" becomes "38".
std::string Trimmed(std::string text) {
    // Without this test a whole number such as "100" would lose its zeros and become "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Number(double v, int decimals, bool trim) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return trim ? Trimmed(buf) : std::string(buf);
}

// Scales a value and appends its unit letter, or no letter below one K. Rates step by 1000 and
// sizes by 1024, so a NetSpeed of 1e9 gives "1.00G", and "1G" when trimmed.
std::string AutoUnit(double v, bool rate, bool trim) {
    double k = rate ? 1000 : 1024;
    const char* letter = "";
    if (v >= k * k * k) { v /= k * k * k; letter = "G"; }
    else if (v >= k * k) { v /= k * k; letter = "M"; }
    else if (v >= k) { v /= k; letter = "K"; }
    // Chosen after scaling, so that about three digits remain: 1258291 becomes 1.20M, 10.1 GiB
    // becomes 10.1G and 271 GiB becomes 271G.
    int decimals = v >= 100 ? 0 : v >= 10 ? 1 : 2;
    return Number(v, decimals, trim) + letter;
}

// Each token includes its closing brace, so "{m}" cannot match the start of "{mm}" or "{mme}" and
// the order of the rows does not matter.
const char* kDateTokens[][2] = {
    {"{yyyy}", "2024"}, {"{yy}", "24"}, {"{mm}", "05"}, {"{m}", "5"}, {"{mme}", "May"}, {"{me}", "May"},
    {"{dd}", "14"}, {"{d}", "14"}, {"{wwe}", "Tuesday"}, {"{we}", "Tue"}, {"{hh24}", "10"}, {"{h24}", "10"},
    {"{hh12}", "10"}, {"{h12}", "10"}, {"{hh}", "10"}, {"{h}", "10"}, {"{nn}", "08"}, {"{n}", "8"},
    {"{ss}", "36"}, {"{s}", "36"}, {"{ampm}", "am"}, {"{AMPM}", "AM"},
};

// Replaces date tokens by their sample values. Hours or minutes of zero or more override the hour
// and minute tokens, which lets a battery's remaining time use the same formats; -1 keeps the
// sample clock. Text that matches no token is copied one character at a time, braces included.
std::string ExpandDate(const std::string& format, int hours, int minutes) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        bool done = false;
        if (format[i] == '{') {
            for (const auto& t : kDateTokens) {
                std::string token = t[0];
                if (format.compare(i, token.size(), token) == 0) {
                    std::string v = t[1];
                    if (hours >= 0 && (token == "{hh}" || token == "{h}")) v = std::to_string(hours);
                    if (minutes >= 0 && (token == "{nn}" || token == "{n}")) {
                        v = std::to_string(minutes);
                        // Only the two-letter token is padded: 5 minutes show as "05" for {nn} and
                        // "5" for {n}. Overridden hours are not padded in either form.
                        if (minutes < 10 && token == "{nn}") v.insert(0, 1, '0');
                    }
                    out += v;
                    i += token.size();
                    done = true;
                    break;
                }
            }
        }
        if (!done) out += format[i++];
    }
    return out;
}

// Replaces each braced token by the value. What stands before the point in a token has no effect;
// the number of characters after it sets the decimals, and a '#' there asks for trimming. For 38,
// "{@.00}" gives "38.00" and "{@.##}" gives "38". An opening brace that is never closed is copied
// as text.
std::string ExpandNumber(const std::string& format, double value, int unit, bool rate) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        size_t close = format.find('}', i);
        if (format[i] == '{' && close != std::string::npos) {
            std::string token = format.substr(i + 1, close - i - 1);
            size_t point = token.find('.');
            int decimals = point == std::string::npos ? 0 : static_cast<int>(token.size() - point - 1);
            // Without a point the search starts at the end of the token and finds nothing, so
            // whole-number tokens are not trimmed.
            bool trim = token.find('#', point == std::string::npos ? token.size() : point) != std::string::npos;
            // With the automatic unit AutoUnit picks the decimals itself, and those in the token
            // are ignored.
            out += unit == 9 ? AutoUnit(value, rate, trim) : Number(value, decimals, trim);
            i = close + 1;
        } else {
            out += format[i++];
        }
    }
    return out;
}

// Returns a code that LabelText turns into a divisor: 2, 3 and 4 for K, M and G bytes, 9 for
// automatic scaling and 0 for the plain value. An explicit Unit word comes first; without one, the
// default depends on the function.
int UnitOf(const Section& s) {
    std::string u = s.Word("Unit");
    if (u == "AUTO") return 9;
    if (u == "KBYTE") return 2;
    if (u == "MBYTE") return 3;
    if (u == "GBYTE") return 4;
    std::string f = s.Word("Function");
    bool bytes = f.find("MEMORY") == 0 || f.find("PAGEFILE") == 0 || f.find("VIRTUAL") == 0;
    // Byte amounts of memory default to megabytes, but names ending in '%' are already percentages
    // and must not be divided.
    if (bytes && f.back() != '%') return s.Has("Unit") ? 0 : 3;
    return s.Has("Unit") ? 0 : (f.find("NETWORK") == 0 || f == "NETSPEED" || f == "DISKUSED" || f == "DISKFREE" ||
                                f == "DISKTOTAL") ? 9 : 0;
}

// The text a label would show with the sample values, or empty when it
// would draw nothing.
std::string LabelText(const Section& s) {
    // A label without a Function is treated as fixed text.
    std::string f = s.Get("Function").empty() ? "Text" : s.Get("Function");
    std::string format = s.Get("Format");
    if (Upper(f) == "TEXT") return s.Get("Text");
    if (Upper(f) == "DATE") return ExpandDate(format.empty() ? "{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss}" : format, -1, -1);
    const Sample* sample = FindSample(f, SelectorOf(s));
    if (!sample) return {};
    // A format without braces is taken as the inside of a single token, so "0.0" acts as "{0.0}"
    // and an empty format as "{@}".
    if (format.find('{') == std::string::npos) {
        std::string token(1, '{');
        token.append(format.empty() ? std::string_view("@") : std::string_view(format));
        token.push_back('}');
        format.swap(token);
    }
    if (sample->text) {
        std::string out = format;
        size_t at = out.find("{@}");
        if (at != std::string::npos) out.replace(at, 3, sample->text);
        return out;
    }
    // The sample is in seconds: 12300 splits into 3 hours and 25 minutes, so "{h}:{nn}" gives
    // "3:25".
    if (Upper(f) == "BATTERYLIFETIME") {
        int t = static_cast<int>(sample->number);
        return ExpandDate(format, t / 3600, (t / 60) % 60);
    }
    int unit = UnitOf(s);
    // Codes 0 and 9 keep the full value, since AutoUnit does its own scaling. MemoryUsed without a
    // Unit is 10.1 GiB / 1048576 = 10342.4, shown as "10342" by the default format.
    double divisor = unit == 2 ? 1024 : unit == 3 ? 1048576 : unit == 4 ? 1073741824 : 1;
    return ExpandNumber(format, sample->number / divisor, unit, Upper(f) == "NETSPEED");
}

// The index does two jobs: it breaks ties in the paint order and it selects the case in
// PreviewSkin's switch, so the list and the switch must change together. Sections such as Config
// and Background give -1 and are not painted as items.
int KindRank(const Section& s) {
    const char* words[] = {"Scale", "Graph", "Picture", "Label", "Clock", "Button"};
    for (int i = 0; i < 6; ++i)
        if (s.Is(words[i])) return i;
    return -1;
}

// Gives a null image when the skin has no bitmap under that key; callers test for this before they
// use its size.
QImage Image(const SkinOutput& skin, const Section& s, const char* key) {
    const QImage* image = skin.FindImage(s.Get(key));
    return image ? image->convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
}

// Draws part of an image in one of two ways. A negative key copies the pixels over the frame,
// alpha included, so transparent source pixels also clear what lay there. Otherwise pixels of
// exactly the key colour vanish and the rest become fully opaque.
void Blit(QPainter& p, QPoint at, const QImage& image, QRect source, int key) {
    if (key < 0) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, image, source);
        // The painter is shared by the items that follow, so the normal mode has to be put back.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // Non-premultiplied pixels keep their plain colour values, which the comparison with the key
    // needs.
    QImage part = image.copy(source).convertToFormat(QImage::Format_ARGB32);
    QRgb k = qRgb(key & 0xff, (key >> 8) & 0xff, (key >> 16) & 0xff);
    for (int y = 0; y < part.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            row[x] = (row[x] & 0xffffff) == (k & 0xffffff) ? 0 : (row[x] | 0xff000000);
    }
    p.drawImage(at, part);
}

// Packs the key with red in the lowest byte, as Blit and PreviewBackground unpack it: "255,0,255"
// becomes 16711935. Black packs to 0, a valid key, so "no key" is -1 and callers must test for a
// negative value.
int KeyOf(const Section& s) {
    if (!s.Has("TransColor")) return -1;
    QColor c;
    int r = 0, g = 0, b = 0;
    std::sscanf(s.Get("TransColor").c_str(), "%d,%d,%d", &r, &g, &b);
    return r + g * 256 + b * 65536;
}

// Draws the text either from a strip of digit pictures or with a real font. In both cases Xpos is
// the left edge, the middle or the right edge of the result, depending on Alignment.
void PreviewLabel(QPainter& p, const SkinOutput& skin, const Section& s) {
    std::string text = LabelText(s);
    if (text.empty()) return;
    QPoint at(s.GetInt("Xpos", 0), s.GetInt("Ypos", 0));
    std::string align = s.Word("Alignment");
    if (s.Word("Style") == "BITMAP" || s.Word("Style") == "IMAGE") {
        QImage strip = Image(skin, s, "FontBitmap");
        if (strip.isNull()) return;
        // The strip holds eleven equal cells, the digits 0 to 9 and then the point. Only
        // characters that have a cell are counted, so the width used for alignment agrees with the
        // drawing loop: a 110 pixel strip and "38%" give two cells of 10, and the '%' takes no
        // room.
        int cw = strip.width() / 11, digits = 0;
        for (char c : text) digits += (std::isdigit(static_cast<unsigned char>(c)) || c == '.');
        QImage unit = Image(skin, s, s.Word("Unit") == "AUTO" ? "ByteBitmap" : "UnitBitmap");
        char last = text.back();
        if (!unit.isNull() && (last == 'K' || last == 'M' || last == 'G'))
            unit = Image(skin, s, last == 'K' ? "KbyteBitmap" : last == 'M' ? "MbyteBitmap" : "GbyteBitmap");
        int total = digits * cw + (unit.isNull() ? 0 : unit.width());
        int x = align == "RIGHT" ? at.x() - total : align == "CENTER" ? at.x() - total / 2 : at.x();
        // Text too wide for its position is moved right to the frame's edge instead of losing its
        // first digits.
        x = std::max(0, x);
        for (char c : text) {
            int cell = c == '.' ? 10 : std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : -1;
            if (cell < 0) continue;
            Blit(p, QPoint(x, at.y()), strip, QRect(cell * cw, 0, cw, strip.height()), KeyOf(s));
            x += cw;
        }
        if (!unit.isNull()) Blit(p, QPoint(x, at.y()), unit, unit.rect(), KeyOf(s));
        return;
    }
    QFont font(QString::fromStdString(s.Get("FontName")));
    // FontSize is in points and is converted at 96 dots per inch: 9 points become 12 pixels.
    font.setPixelSize(static_cast<int>(std::lround(s.GetInt("FontSize", 9) * 96.0 / 72.0)));
    font.setBold(s.Word("Bold") == "TRUE");
    QFontMetricsF metrics(font);
    QString q = QString::fromStdString(text);
    double w = metrics.horizontalAdvance(q);
    double x = align == "RIGHT" ? at.x() - w : align == "CENTER" ? at.x() - w / 2 : at.x();
    x += font.pixelSize() / 6.0;  // the program leaves a sixth of an em before the text
    int r = 0, g = 0, b = 0;
    std::sscanf(s.Get("TextColor").c_str(), "%d,%d,%d", &r, &g, &b);
    p.setFont(font);
    p.setPen(QColor(r, g, b));
    // Ypos is the top of the text but drawText expects the baseline, hence the added ascent.
    p.drawText(QPointF(x, at.y() + metrics.ascent()), q);
}

// A made-up history: newest first, wandering around the sample value.
int History(const Section& s, int k) {
    // Sine waves stand in for random numbers, so a given section and k always produce the same
    // value. The selector shifts the phase, which keeps the graphs of different devices from
    // looking alike.
    std::string f = s.Word("Function");
    const Sample* sample = FindSample(s.Get("Function"), SelectorOf(s));
    double base = sample ? sample->number : 40;
    // The network samples are bytes per second and would pin the curve at 100, so a percentage
    // replaces them.
    if (f.find("NETWORK") == 0) base = f == "NETWORKUP" ? 12 : 35;
    double phase = SelectorOf(s) * 1.7 + (f == "NETWORKUP" ? 2.1 : 0);
    double v = base + 18 * std::sin(k * 0.11 + phase) + 9 * std::sin(k * 0.37 + phase * 2);
    if (f.find("NETWORK") == 0) v = std::max(0.0, v * (0.6 + 0.4 * std::sin(k * 0.05 + phase)));
    // PreviewGraph treats the result as a percentage of its bar or range, so it must stay within 0
    // to 100.
    return std::clamp(static_cast<int>(v), 0, 100);
}

// Draws GraphCount history values as cut-off copies of a bar bitmap or as one polyline. "Vertical"
// refers to the value axis; the samples of such a graph are laid out from side to side.
void PreviewGraph(QPainter& p, const SkinOutput& skin, const Section& s) {
    std::string style = s.Word("Style");
    bool vertical = style == "VERTICALBAR" || style == "VERTICALLINE";
    std::string dir = s.Word("Direction"), scroll = s.Word("Scroll");
    bool growDown = dir == "DOWN" || dir == "TOPBOTTOM";
    bool growLeft = dir == "LEFT" || dir == "RIGHTLEFT";
    // When reversed, the newest sample starts at the far end and older ones step back towards Xpos
    // or Ypos. Vertical graphs need a Scroll word for this, while horizontal ones do it unless
    // told to scroll down.
    bool reversed = vertical ? (scroll == "LEFT" || scroll == "RIGHTLEFT")
                             : !(scroll == "DOWN" || scroll == "TOPBOTTOM");
    bool reverse = s.Word("Reverse") == "TRUE";
    int c = std::max(1, s.GetInt("GraphCount", 1)), offset = std::max(0, s.GetInt("Offset", 0));
    int x0 = s.GetInt("Xpos", 0), y0 = s.GetInt("Ypos", 0);
    if (style == "VERTICALBAR" || style == "HORIZONTALBAR") {
        QImage bar = Image(skin, s, "Bitmap");
        if (bar.isNull()) return;
        int w = bar.width(), h = bar.height(), pitch = std::max(1, s.GetInt("Pitch", 1));
        int x = x0, y = y0;
        // With three bars 4 pixels wide and an offset of 1 the start moves by 3 + 8 = 11, and the
        // bars then land at 11, 6 and 1.
        if (reversed) (vertical ? x : y) += c * offset + (c - 1) * (vertical ? w : h);
        for (int k = 0; k < c; ++k) {
            int v = History(s, k);
            if (reverse) v = 100 - v;
            int step = reversed ? -k : k;
            int bx = vertical ? x + (w + offset) * step : x, by = vertical ? y : y + (h + offset) * step;
            // Rounds to the nearest multiple of the pitch, so a segmented bar is cut between
            // segments: with a pitch of 4, 9 becomes 8 and 10 becomes 12.
            auto snap = [pitch](int t) { return pitch > 1 ? (t + pitch / 2) - ((t + pitch / 2) % pitch) : t; };
            if (vertical && !growDown) {
                int top = snap(static_cast<int>(h / 100.0 * (100 - v) + 0.5));
                // Keeps one row visible for a small value: at height 40, 1 % gives top = 40, an
                // empty bar, and this makes it 39.
                if (v > 0 && top == h) top = h - 1;
                // The source starts at the same row as the target, so a colour gradient stays
                // fixed in place while the bar's top moves.
                Blit(p, QPoint(bx, by + top), bar, QRect(0, top, w, h - top), -1);
            } else if (vertical) {
                int len = snap(static_cast<int>(v * h / 100.0 + 0.5));
                Blit(p, QPoint(bx, by), bar, QRect(0, 0, w, len), -1);
            } else if (growLeft) {
                int left = snap(static_cast<int>(w / 100.0 * (100 - v) + 0.5));
                Blit(p, QPoint(bx + left, by), bar, QRect(left, 0, w - left, h), -1);
            } else {
                int len = snap(static_cast<int>(v * w / 100.0 + 0.5));
                Blit(p, QPoint(bx, by), bar, QRect(0, 0, len, h), -1);
            }
        }
        return;
    }
    int range = s.GetInt("Range", 1), spacing = offset + 1;
    int x = x0, y = y0;
    if (reversed) (vertical ? x : y) += spacing * c - 2;
    QPolygonF points;
    for (int k = 0; k < c; ++k) {
        int v = History(s, k);
        if (reverse) v = 100 - v;
        int step = reversed ? -k : k;
        // Range counts pixels, so the last one is range - 1. With a range of 41 growing upwards,
        // 38 % gives 0.4 * 62 = 24.8, which is drawn 25 pixels below Ypos.
        double along = (range - 1) / 100.0 * (vertical ? (growDown ? v : 100 - v) : (growLeft ? 100 - v : v));
        if (vertical) points << QPointF(x + spacing * step, y0 + static_cast<int>(along + 0.5));
        else points << QPointF(x0 + static_cast<int>(along + 0.5), y + spacing * step);
    }
    int r = 0, g = 0, b = 0;
    std::sscanf(s.Get("LineColor").c_str(), "%d,%d,%d", &r, &g, &b);
    p.setPen(QPen(QColor(r, g, b, std::min(255, s.GetInt("Alpha", 255))), s.GetInt("Width", 1), Qt::SolidLine,
                  Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(points);
}

// Picks a zero-based frame, or -1 to draw nothing. The fixed answers match the sample clock and
// drive: May is frame 4, Tuesday is 2 when counting from Sunday, and drive C is 2.
int PictureFrame(const Section& s, int count) {
    std::string f = s.Word("Function");
    if (f.empty() || f == "PICTURE") return 0;
    if (f == "MONTH") return 4;
    if (f == "WEEK") return 2;
    if (f == "HOUR") return 10;
    if (f == "AMPM") return 0;
    if (f == "NETWORKSTATUS") return 2;
    if (f == "DRIVE") return 2;
    if (f == "BATTERYLIFE") return 7;
    if (f == "DISKACCESS" || f == "DISKREADACCESS") return 1;
    if (f == "DISKWRITEACCESS") return 0;
    if (f == "CPUDISABLE" || f == "NETWORKDISABLE" || f == "DISKDISABLE") {
        int sel = SelectorOf(s);
        // These pictures cover a device that is absent, so they appear only when the selector
        // exceeds the number of pretended devices: four cores and one interface or drive, or eight
        // and two with the environment variable set.
        bool missing = (f == "CPUDISABLE" && sel > (SecondPresent() ? 8 : 4)) ||
                       (f != "CPUDISABLE" && sel > (SecondPresent() ? 2 : 1));
        return missing ? 0 : -1;
    }
    const Sample* sample = FindSample(s.Get("Function"), SelectorOf(s));
    double v = f.find("NETWORK") == 0 ? (f == "NETWORKUP" ? 8 : 31) : sample ? sample->number : -1;
    if (!sample && f.find("NETWORK") != 0) return -1;
    // Splits 0 to 100 into equal steps: with 10 frames 38 gives frame 3, and 100 would give 10,
    // which is held at the last frame, 9.
    return std::min(count - 1, static_cast<int>(v / (100.0 / count)));
}

void PreviewPicture(QPainter& p, const SkinOutput& skin, const Section& s) {
    QImage strip = Image(skin, s, "Bitmap");
    if (strip.isNull()) return;
    int n = PictureFrames(s);
    int frame = PictureFrame(s, n);
    if (frame < 0) return;
    bool side = FramesSideBySide(s);
    // Frames have equal size by integer division: frame 3 of 10 in a strip 200 pixels wide starts
    // at x = 60.
    QRect source = side ? QRect(frame * (strip.width() / n), 0, strip.width() / n, strip.height())
                        : QRect(0, frame * (strip.height() / n), strip.width(), strip.height() / n);
    Blit(p, QPoint(s.GetInt("Xpos", 0), s.GetInt("Ypos", 0)), strip, source, KeyOf(s));
}

void PreviewClock(QPainter& p, const Section& s) {
    std::string f = s.Word("Function"), style = s.Word("Style");
    // Degrees clockwise from twelve for 10:08:36: 304 for the hour, 51 for the minute and 216 for
    // the second hand.
    int angle = f == "HOUR" ? (10 * 60 + 8) / 2 : f == "MINUTE" ? 8 * 6 + 3 : 36 * 6;
    int x = s.GetInt("Xpos", 0), y = s.GetInt("Ypos", 0), w = s.GetInt("Width", 1), len = s.GetInt("Length", 1);
    int off = s.GetInt("Offset", 0);
    int r = 0, g = 0, b = 0;
    std::sscanf(s.Get("HandColor").c_str(), "%d,%d,%d", &r, &g, &b);
    QColor colour(r, g, b, std::min(255, s.GetInt("Alpha", 255)));
    p.save();
    // Moves the origin to the centre, turns and moves back, so the hand can be drawn as if it
    // pointed straight up. The restore at the end undoes the turn for later items.
    p.translate(x, y);
    p.rotate(angle);
    p.translate(-x, -y);
    if (style == "TRIANGLE") {
        int h = w / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(x - h, y + off), QPointF(x, y - len), QPointF(x + h, y + off)}));
    } else {
        Qt::PenCapStyle cap = style == "CAPROUND" ? Qt::RoundCap : Qt::FlatCap;
        p.setPen(QPen(colour, w, Qt::SolidLine, cap));
        p.drawLine(QPointF(x, y + off), QPointF(x, y - len));
        if (style == "CAPTRIANGLE" || style == "CAPARROW") {
            // The tip is added beyond Length. A hand of width 3 with CAPARROW gets a head 12
            // pixels wide and 6 high.
            double a = style == "CAPARROW" ? w * 2.0 : w / 2.0;
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(QPolygonF({QPointF(x - a, y - len), QPointF(x, y - len - a * (style == "CAPARROW" ? 1 : 1)),
                                     QPointF(x + a, y - len)}));
        }
    }
    p.restore();
}

void PreviewScale(QPainter& p, const Section& s) {
    std::string style = s.Word("Style");
    int points = s.GetInt("Points", 12), x = s.GetInt("Xpos", 0), y = s.GetInt("Ypos", 0);
    int radius = s.GetInt("Radius", 1), size = s.GetInt("Size", 1), half = size / 2;
    int r = 0, g = 0, b = 0;
    std::sscanf(s.Get("MarkColor").c_str(), "%d,%d,%d", &r, &g, &b);
    QColor colour(r, g, b, std::min(255, s.GetInt("Alpha", 255)));
    for (int k = 1; k <= points; ++k) {
        p.save();
        p.translate(x, y);
        // Whole degrees per mark: 12 points are 30 apart and 60 points are 6 apart. Counting
        // starts at 1, so the last of them falls at the top.
        p.rotate(k * (360 / points));
        p.translate(-x, -y);
        // The outer edge lies half a mark beyond the radius. LINE marks are four times as long as
        // wide and extend inwards from there.
        QRectF mark(x - half, y - radius - half, size, style == "LINE" ? 4 * size : size);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        if (style == "CIRCLE") p.drawEllipse(mark);
        else p.fillRect(mark, colour);
        p.restore();
    }
}

void PreviewButton(QPainter& p, const SkinOutput& skin, const Section& s) {
    QImage image = Image(skin, s, "Bitmap");
    if (image.isNull()) return;
    // The bitmap is three equal cells side by side, and the preview shows the left one.
    Blit(p, QPoint(s.GetInt("Xpos", 0), s.GetInt("Ypos", 0)), image, QRect(0, 0, image.width() / 3, image.height()),
         -1);
}

// Supplies the canvas for the other items, so its size is the frame's size. A mask, a key colour
// or both lead to CutOut, with a null pointer for the one that is absent; with neither, the bitmap
// is used as it is.
QImage PreviewBackground(const SkinOutput& skin, const IniFile& ini) {
    const Section* bg = ini.Find("Background");
    if (!bg) return {};
    QImage image = Image(skin, *bg, "Bitmap");
    if (image.isNull()) return {};
    QImage mask = Image(skin, *bg, "MaskBitmap");
    int key = KeyOf(*bg);
    if (mask.isNull() && key < 0) return image;
    QColor keyColour(key & 0xff, (key >> 8) & 0xff, (key >> 16) & 0xff);
    return CutOut(image, mask.isNull() ? nullptr : &mask, key < 0 ? nullptr : &keyColour);
}

}  // namespace

QImage PreviewSkin(const SkinOutput& skin, const IniFile& ini) {
    QImage frame = PreviewBackground(skin, ini);
    if (frame.isNull()) return frame;
    struct Item { const Section* s; int z, kind, order; };
    std::vector<Item> items;
    int order = 0;
    for (const auto& s : ini.sections()) {
        int kind = KindRank(s);
        if (kind >= 0) items.push_back({&s, s.GetInt("ZOrder", 0), kind, order++});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Buttons go above everything else whatever their ZOrder. Two buttons compare as equal
        // here, so the stable sort leaves them in file order.
        if (a.kind == 5 || b.kind == 5) return (a.kind == 5) < (b.kind == 5);
        // A lower ZOrder is painted first and so lies underneath. Ties fall back to kind, which
        // puts a label over a picture, and then to the section name without regard to case.
        if (a.z != b.z) return a.z < b.z;
        if (a.kind != b.kind) return a.kind < b.kind;
        return Upper(a.s->name()) < Upper(b.s->name());
    });
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto& item : items) {
        switch (item.kind) {
        case 0: PreviewScale(p, *item.s); break;
        case 1: PreviewGraph(p, skin, *item.s); break;
        case 2: PreviewPicture(p, skin, *item.s); break;
        case 3: PreviewLabel(p, skin, *item.s); break;
        case 4: PreviewClock(p, *item.s); break;
        case 5: PreviewButton(p, skin, *item.s); break;
        }
    }
    return frame;
}

// The margin is added on each side after scaling: a 100 x 50 frame at scale 2 gives a 232 x 132
// sheet. The gradient shows through transparent parts of the frame, which makes the skin's outline
// visible.
QImage PreviewSheet(const QImage& frame, int scale) {
    int margin = 16;
    QImage sheet(frame.width() * scale + 2 * margin, frame.height() * scale + 2 * margin, QImage::Format_RGB32);
    QPainter p(&sheet);
    QLinearGradient desk(0, 0, sheet.width(), sheet.height());
    desk.setColorAt(0, QColor(70, 110, 150));
    desk.setColorAt(1, QColor(150, 120, 90));
    p.fillRect(sheet.rect(), desk);
    // Unsmoothed scaling keeps each skin pixel a sharp block, so single-pixel errors can be seen.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(margin, margin, frame.width() * scale, frame.height() * scale), frame);
    return sheet;
}

}  // namespace ostrel::skingen
