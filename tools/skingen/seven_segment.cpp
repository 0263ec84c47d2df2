/*
 * Draws seven-segment digits, singly or as the 11-cell strip for a bitmap-font label. Bar builds
 * the pointed polygons, DrawSegmentDigit slants them and fills each in the lit or unlit colour,
 * and SegmentStrip fills the background, then calls it with 0 to 10 so that the cell index doubles
 * as the digit. The painter's state is saved and restored around each digit, so one painter serves
 * a whole strip.
 */
#include "skingen/seven_segment.h"

#include <QPolygonF>
#include <QTransform>

namespace ostrel::skingen {

namespace {

// Segment masks for a b c d e f g (a top, then clockwise, g the middle).
constexpr unsigned kDigitSegments[10] = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// A horizontal or vertical bar with pointed ends between two points.
QPolygonF Bar(QPointF a, QPointF b, double t) {
    double h = t / 2;
    // The tips reach a and b themselves and the bar narrows over t / 2 at each end. The comparison
    // is exact: callers pass the same y twice for a horizontal bar.
    if (a.y() == b.y()) {
        return QPolygonF({QPointF(a.x(), a.y()), QPointF(a.x() + h, a.y() - h), QPointF(b.x() - h, b.y() - h),
                          QPointF(b.x(), b.y()), QPointF(b.x() - h, b.y() + h), QPointF(a.x() + h, a.y() + h)});
    }
    return QPolygonF({QPointF(a.x(), a.y()), QPointF(a.x() + h, a.y() + h), QPointF(b.x() + h, b.y() - h),
                      QPointF(b.x(), b.y()), QPointF(b.x() - h, b.y() - h), QPointF(a.x() - h, a.y() + h)});
}

}  // namespace

void DrawSegmentDigit(QPainter& painter, QRectF cell, int digit, const SegmentLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    double t = look.thickness, g = look.gap;
    double l = cell.left() + t / 2, r = cell.right() - t / 2;
    double top = cell.top() + t / 2, bottom = cell.bottom() - t / 2, mid = (top + bottom) / 2;
    // Slant about the cell's vertical middle so the digit stays inside it.
    QTransform slant;
    // Qt applies the last call to a point first: mid moves to zero, the shear runs, mid moves
    // back. With slant 0.08 a point 10 pixels above mid shifts 0.8 to the right.
    slant.translate(0, mid);
    slant.shear(-look.slant, 0);
    slant.translate(0, -mid);
    if (digit == 10) {
        painter.setBrush(look.on);
        double d = t * 1.15;
        QRectF dot(cell.center().x() - d / 2, bottom - d / 2, d, d);
        painter.drawEllipse(slant.mapRect(dot));
        painter.restore();
        return;
    }
    const QPolygonF segments[7] = {
        Bar({l + g, top}, {r - g, top}, t),        Bar({r, top + g}, {r, mid - g}, t),
        Bar({r, mid + g}, {r, bottom - g}, t),     Bar({l + g, bottom}, {r - g, bottom}, t),
        Bar({l, mid + g}, {l, bottom - g}, t),     Bar({l, top + g}, {l, mid - g}, t),
        Bar({l + g, mid}, {r - g, mid}, t),
    };
    // Bit s stands for segments[s], so table and array must keep the same order: digit 1 sets bits
    // 1 and 2, the two right-hand bars.
    unsigned lit = (digit >= 0 && digit <= 9) ? kDigitSegments[digit] : 0;
    for (int s = 0; s < 7; ++s) {
        QColor c = (lit >> s) & 1 ? look.on : look.off;
        if (c.alpha() == 0) continue;
        painter.setBrush(c);
        painter.drawPolygon(slant.map(segments[s]));
    }
    painter.restore();
}

QImage SegmentStrip(int cellWidth, int cellHeight, QColor background, const SegmentLook& look,
                    QMarginsF inset) {
    QImage strip(cellWidth * 11, cellHeight, QImage::Format_ARGB32_Premultiplied);
    strip.fill(background);
    QPainter painter(&strip);
    for (int cell = 0; cell < 11; ++cell) {
        QRectF box(cell * cellWidth, 0, cellWidth, cellHeight);
        DrawSegmentDigit(painter, box.marginsRemoved(inset), cell, look);
    }
    return strip;
}

}  // namespace ostrel::skingen
