/*
 * Turns text into antialiased strokes, using a table of letter paths laid out on one common grid.
 * Drawing looks up each character, parses its path into lines and dots, scales both to the wanted
 * cap height and then moves on by the letter's width plus tracking. Measuring walks the text by
 * the same rules without painting, and centred and right-aligned text is placed by subtracting
 * that measured width from the anchor. The measuring and drawing loops must therefore agree on
 * lookup, small-capital scale, tracking and the width given to unknown characters, or aligned text
 * drifts.
 */
#include "skingen/stroke_font.h"

#include <QPainterPath>
#include <cctype>
#include <cstdlib>
#include <string>

namespace ostrel::skingen {

namespace {

// The width runs between stroke centre lines and leaves out the pen's thickness, so I, the full
// stop and the colon can have width 0 and still show.
struct Glyph {
    char ch;
    double width;      // grid units
    const char* path;  // M/L x,y; C x1,y1 x2,y2 x,y; O/A cx,cy,rx,ry,start,sweep; D x,y (dot)
};

// Grid: x from 0 to width, y from 0 (cap line) to 6 (base line). Arc angles
// are degrees, 0 at three o'clock, positive turning counter-clockwise.
constexpr Glyph kGlyphs[] = {
    {'A', 4, "M0,6 L2,0 L4,6 M0.75,3.9 L3.25,3.9"},
    {'B', 4, "M0,3 L2.6,3 A2.6,1.5,1.4,1.5,-90,180 L0,0 L0,6 L2.7,6 A2.7,4.5,1.3,1.5,-90,180"},
    {'C', 4, "O2,3,2,3,48,264"},
    {'D', 4, "M0,0 L0,6 L1.4,6 A1.4,3,2.6,3,-90,180 L0,0"},
    {'E', 3.6, "M3.6,0 L0,0 L0,6 L3.6,6 M0,3 L3,3"},
    {'F', 3.6, "M3.6,0 L0,0 L0,6 M0,3 L3,3"},
    {'G', 4, "O2,3,2,3,45,285 L4,3.3 L2.3,3.3"},
    {'H', 4, "M0,0 L0,6 M4,0 L4,6 M0,3 L4,3"},
    {'I', 0, "M0,0 L0,6"},
    {'J', 3.4, "M3.4,0 L3.4,4.3 A1.7,4.3,1.7,1.7,0,-180"},
    {'K', 4, "M0,0 L0,6 M4,0 L0,3.9 M1.4,2.6 L4,6"},
    {'L', 3.5, "M0,0 L0,6 L3.5,6"},
    {'M', 5, "M0,6 L0,0 L2.5,4.3 L5,0 L5,6"},
    {'N', 4, "M0,6 L0,0 L4,6 L4,0"},
    {'O', 4.4, "O2.2,3,2.2,3,0,360"},
    {'P', 4, "M0,6 L0,0 L2.4,0 A2.4,1.6,1.6,1.6,90,-180 L0,3.2"},
    {'Q', 4.4, "O2.2,3,2.2,3,0,360 M2.7,4.4 L4.4,6.2"},
    {'R', 4, "M0,6 L0,0 L2.4,0 A2.4,1.6,1.6,1.6,90,-180 L0,3.2 M2.3,3.2 L4,6"},
    {'S', 3.8, "O1.9,1.55,1.85,1.55,25,245 A1.9,4.5,1.9,1.5,90,-245"},
    {'T', 4, "M0,0 L4,0 M2,0 L2,6"},
    {'U', 4, "M0,0 L0,4 A2,4,2,2,180,180 L4,0"},
    {'V', 4.2, "M0,0 L2.1,6 L4.2,0"},
    {'W', 5.8, "M0,0 L1.45,6 L2.9,1.4 L4.35,6 L5.8,0"},
    {'X', 4, "M0,0 L4,6 M4,0 L0,6"},
    {'Y', 4, "M0,0 L2,3 L4,0 M2,3 L2,6"},
    {'Z', 4, "M0,0 L4,0 L0,6 L4,6"},
    {'0', 3.6, "O1.8,3,1.8,3,0,360"},
    {'1', 2, "M0,1.2 L1.4,0 L1.4,6"},
    {'2', 3.6, "O1.8,1.75,1.8,1.75,160,-205 L0,6 L3.6,6"},
    {'3', 3.6, "O1.8,1.55,1.65,1.55,155,-245 A1.8,4.45,1.8,1.55,90,-255"},
    {'4', 3.8, "M2.9,6 L2.9,0 L0,4.2 L3.8,4.2"},
    {'5', 3.6, "M3.4,0 L0.4,0 L0.2,2.8 A1.8,4.15,1.8,1.85,135,-290"},
    {'6', 3.6, "O1.8,4.2,1.8,1.8,0,360 M3.1,0.25 C1.3,-0.4 0,1.5 0,4.2"},
    {'7', 3.6, "M0,0 L3.6,0 L1.2,6"},
    {'8', 3.6, "O1.8,1.5,1.55,1.5,0,360 O1.8,4.4,1.8,1.6,0,360"},
    {'9', 3.6, "O1.8,1.8,1.8,1.8,0,360 M3.6,1.8 C3.6,4.5 2.3,6.4 0.5,5.75"},
    {'/', 3, "M3,0 L0,6"},
    {'-', 2.6, "M0,3.2 L2.6,3.2"},
    {'+', 3.6, "M0,3 L3.6,3 M1.8,1.2 L1.8,4.8"},
    {'.', 0, "D0,6"},
    {':', 0, "D0,1.8 D0,5.6"},
    {'%', 4.4, "O0.9,1.1,0.9,1.1,0,360 O3.5,4.9,0.9,1.1,0,360 M4,0 L0.4,6"},
    {'&', 4.4, "M4.4,6 L1.1,2.4 A1.9,1.35,1.3,1.35,225,-270 L0.6,4 A2.1,4.5,1.5,1.5,180,160 L4.2,3"},
    {'?', 3.4, "O1.7,1.6,1.7,1.6,160,-250 L1.7,4 D1.7,6"},
    {' ', 2, ""},
};

// The table holds no lower-case letters, so callers upper-case first and remember the case
// themselves. Null means there is no glyph, and callers then leave a gap two units wide.
const Glyph* FindGlyph(char ch) {
    for (const auto& g : kGlyphs)
        if (g.ch == ch) return &g;
    return nullptr;
}

// Reads the next number of a glyph path; commas and blanks separate them.
double Next(const char*& p) {
    while (*p == ',' || *p == ' ') ++p;
    char* end = nullptr;
    // strtod stops at the first character that is not part of the number, which leaves the
    // separator or the next command letter for the following read. If no number is there it
    // returns 0 and p stays put.
    double v = std::strtod(p, &end);
    p = end;
    return v;
}

// Qt takes an arc as the rectangle around its full ellipse, while the table gives centre and
// radii.
QRectF ArcBox(double cx, double cy, double rx, double ry) {
    return QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry);
}

struct GlyphPaths {
    QPainterPath strokes;
    QPainterPath dots;
};

// Each command letter consumes its own fixed count of numbers; blanks between commands fall
// through to the default case. Dots go into a path of their own because they are filled later,
// while the strokes are only outlined with the pen.
GlyphPaths BuildPaths(const char* p) {
    GlyphPaths out;
    while (*p) {
        char op = *p++;
        switch (op) {
        case 'M': { double x = Next(p), y = Next(p); out.strokes.moveTo(x, y); break; }
        case 'L': { double x = Next(p), y = Next(p); out.strokes.lineTo(x, y); break; }
        case 'C': {
            double a = Next(p), b = Next(p), c = Next(p), d = Next(p), e = Next(p), f = Next(p);
            out.strokes.cubicTo(a, b, c, d, e, f);
            break;
        }
        case 'O':
        case 'A': {
            double cx = Next(p), cy = Next(p), rx = Next(p), ry = Next(p), start = Next(p), sweep = Next(p);
            // O lifts the pen to the arc's start, while A goes on from the current point, and
            // arcTo joins the two with a straight line if they differ. In D the line ends at 1.4,6
            // and the arc around 1.4,3 with vertical radius 3 starts at -90 degrees, the same
            // point, so no extra line appears.
            if (op == 'O') out.strokes.arcMoveTo(ArcBox(cx, cy, rx, ry), start);
            out.strokes.arcTo(ArcBox(cx, cy, rx, ry), start, sweep);
            break;
        }
        // Only the centre of this ellipse reaches the image: DrawStrokeText draws the dot again
        // with a radius taken from the pen.
        case 'D': { double x = Next(p), y = Next(p); out.dots.addEllipse(QPointF(x, y), 0.55, 0.55); break; }
        default: break;
        }
    }
    return out;
}

// Scale of lower-case letters against capitals: at a cap height of 10 they stand 7.2 high.
constexpr double kSmallCaps = 0.72;

}  // namespace

// With cap height 6, weight 0.17 and tracking 1.5, a unit is one pixel and "HI" measures 4 + 1.5 +
// 0, plus 1.02 for the pen, so 6.52. Empty text still measures one pen width.
double StrokeTextWidth(std::string_view text, const StrokeStyle& style) {
    double unit = style.capHeight / 6.0, width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters: islower and toupper are undefined for negative values, which a plain
        // char above 127 can be.
        bool small = std::islower(static_cast<unsigned char>(text[i]));
        const Glyph* g = FindGlyph(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
        double w = g ? g->width : 2;
        width += w * (small ? kSmallCaps : 1) * unit;
        // Tracking goes between letters, not after the last, and is not reduced for small
        // capitals.
        if (i + 1 < text.size()) width += style.tracking * unit;
    }
    return width + style.capHeight * style.weight;  // the stroke reaches half a width past each end
}

void DrawStrokeText(QPainter& painter, QPointF origin, std::string_view text, const StrokeStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    double unit = style.capHeight / 6.0, pen = style.capHeight * style.weight;
    // Starting half a pen in keeps the left stroke's outer edge at origin.x, matching the pen
    // width that StrokeTextWidth adds. Only x is shifted; origin.y stays the centre line of the
    // top strokes.
    double x = origin.x() + pen / 2;
    for (char ch : text) {
        bool small = std::islower(static_cast<unsigned char>(ch));
        const Glyph* g = FindGlyph(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        double scale = unit * (small ? kSmallCaps : 1);
        if (g) {
            GlyphPaths paths = BuildPaths(g->path);
            QTransform t;
            // Small capitals are pushed down to share the base line: with a unit of 1 the scale is
            // 0.72 and the shift 6 * 0.28 = 1.68. Qt applies the later scale call to the points
            // first, so the shift is in pixels.
            t.translate(x, origin.y() + (small ? 6 * (unit - scale) : 0));
            t.scale(scale, scale);
            painter.setPen(QPen(style.colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            // The path is mapped, not the painter, so the pen keeps its pixel width and small
            // capitals are as heavy as full ones.
            painter.drawPath(t.map(paths.strokes));
            QTransform dotAt;
            dotAt.translate(x, origin.y() + (small ? 6 * (unit - scale) : 0));
            QPainterPath dots;
            // Each dot comes back as one polygon, so the colon yields two, and the middle of its
            // bounds is the point given in the table. The centres are scaled here, which is why
            // dotAt only translates.
            for (const auto& poly : paths.dots.toSubpathPolygons()) {
                QPointF c = poly.boundingRect().center();
                dots.addEllipse(QPointF(c.x() * scale, c.y() * scale), pen * 0.62, pen * 0.62);
            }
            painter.fillPath(dotAt.map(dots), style.colour);
        }
        x += ((g ? g->width : 2) * scale) + style.tracking * unit;
    }
    painter.restore();
}

// A text 20 wide centred on 50 starts at 40; the measured width includes the pen at both ends.
void DrawStrokeTextCentred(QPainter& painter, QPointF centreTop, std::string_view text,
                           const StrokeStyle& style) {
    double w = StrokeTextWidth(text, style);
    DrawStrokeText(painter, QPointF(centreTop.x() - w / 2, centreTop.y()), text, style);
}

void DrawStrokeTextRight(QPainter& painter, QPointF rightTop, std::string_view text,
                         const StrokeStyle& style) {
    double w = StrokeTextWidth(text, style);
    DrawStrokeText(painter, QPointF(rightTop.x() - w, rightTop.y()), text, style);
}

}  // namespace ostrel::skingen
