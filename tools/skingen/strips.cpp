/*
 * Paints small pictures with QPainter and packs them into image strips and icon files. FramesOver
 * does the repeating work: it copies a background into each frame and calls a painter back with
 * the frame's rectangle and number. FramesOnColour and ButtonStrip build on it, and
 * DrawBatteryFrame can serve inside such a callback because it restores the QPainter's state.
 * IcoFile stands apart: it turns finished images into the bytes of a Windows icon.
 */
#include "skingen/strips.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "skingen/canvas_kit.h"

namespace ostrel::skingen {

// The callback gets its rectangle in strip coordinates, not from 0,0: with 14-high frames stacked,
// frame 2 starts at y 28. Painters must work from that rectangle.
QImage FramesOver(const QImage& under, int count, bool sideBySide, const FramePainter& paint) {
    int w = under.width(), h = under.height();
    QImage strip = NewImage(sideBySide ? w * count : w, sideBySide ? h : h * count);
    QPainter painter(&strip);
    Smooth(painter);
    for (int i = 0; i < count; ++i) {
        QPointF at = sideBySide ? QPointF(i * w, 0) : QPointF(0, i * h);
        // Source replaces pixels, alpha included, so a frame starts as an exact copy of the
        // background. SourceOver then goes back on so that paint blends with it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, under);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Save and restore keep one frame's pen, brush and clip out of the next, and the clip
        // stops a wide stroke from spilling into the neighbouring frame.
        painter.save();
        painter.setClipRect(QRectF(at, QSizeF(w, h)));
        paint(painter, QRectF(at, QSizeF(w, h)), i);
        painter.restore();
    }
    return strip;
}

QImage FramesOnColour(QSize frame, QColor colour, int count, bool sideBySide, const FramePainter& paint) {
    return FramesOver(NewImage(frame.width(), frame.height(), colour), count, sideBySide, paint);
}

void DrawButtonGlyph(QPainter& painter, QRectF box, ButtonGlyph glyph, QColor colour, double weight) {
    painter.save();
    Smooth(painter);
    QPen pen(colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPointF c = box.center();
    // Sizes come from the width and the centre alone, so the box is taken to be square.
    double r = box.width() / 2;
    switch (glyph) {
    case ButtonGlyph::Close:
        painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        painter.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
        break;
    case ButtonGlyph::Minimise:
        painter.drawLine(c + QPointF(-r, r * 0.55), c + QPointF(r, r * 0.55));
        break;
    case ButtonGlyph::Info:
        painter.drawLine(c + QPointF(0, -r * 0.1), c + QPointF(0, r));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(c + QPointF(0, -r * 0.75), weight * 0.7, weight * 0.7);
        break;
    case ButtonGlyph::Switch: {
        // Two arrows passing each other: the next skin.
        double y1 = c.y() - r * 0.45, y2 = c.y() + r * 0.45, a = r * 0.5;
        painter.drawLine(QPointF(c.x() - r, y1), QPointF(c.x() + r, y1));
        painter.drawPolyline(QPolygonF({QPointF(c.x() + r - a, y1 - a), QPointF(c.x() + r, y1),
                                        QPointF(c.x() + r - a, y1 + a)}));
        painter.drawLine(QPointF(c.x() + r, y2), QPointF(c.x() - r, y2));
        painter.drawPolyline(QPolygonF({QPointF(c.x() - r + a, y2 - a), QPointF(c.x() - r, y2),
                                        QPointF(c.x() - r + a, y2 + a)}));
        break;
    }
    case ButtonGlyph::ClearMax: {
        // An arrow turning back: start the peaks again.
        QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // starts at 100 degrees and sweeps 290 to end at 30, leaving a gap of 70; tip below is the
        // point at 100 degrees.
        painter.drawArc(ring, 100 * 16, 290 * 16);
        QPointF tip(c.x() - r * std::sin(10 * M_PI / 180), c.y() - r * std::cos(10 * M_PI / 180));
        double a = r * 0.55;
        painter.drawPolyline(QPolygonF({tip + QPointF(a, -a * 0.6), tip, tip + QPointF(a * 0.6, a)}));
        break;
    }
    case ButtonGlyph::About: {
        QPainterPath q;
        q.moveTo(c.x() - r * 0.7, c.y() - r * 0.45);
        q.cubicTo(c.x() - r * 0.7, c.y() - r * 1.1, c.x() + r * 0.75, c.y() - r * 1.1, c.x() + r * 0.7, c.y() - r * 0.4);
        q.cubicTo(c.x() + r * 0.65, c.y() + r * 0.05, c.x(), c.y() - r * 0.05, c.x(), c.y() + r * 0.4);
        painter.drawPath(q);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(c.x(), c.y() + r * 0.95), weight * 0.7, weight * 0.7);
        break;
    }
    }
    painter.restore();
}

// Three frames side by side for a button at rest, under the pointer and pressed. Only the last two
// get a disc, and the pressed glyph drops by half a pixel.
QImage ButtonStrip(const QImage& under, ButtonGlyph glyph, const ButtonLook& look) {
    return FramesOver(under, 3, true, [&](QPainter& p, QRectF f, int state) {
        double side = std::min(f.width(), f.height());
        QPointF c = f.center();
        QRectF disc(c.x() - side / 2 + 0.5, c.y() - side / 2 + 0.5, side - 1, side - 1);
        if (state > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(state == 1 ? look.hoverFill : look.pressFill);
            p.drawEllipse(disc);
        }
        // Half the glyph's box: a button 18 across with a scale of 1 gives 3.96. The stroke below
        // is then 18/11, about 1.64; its floor of 1.3 takes over under a side of 14.3.
        double g = side * 0.22 * look.glyphScale;
        QPointF shift = state == 2 ? QPointF(0, 0.5) : QPointF(0, 0);
        QRectF box(c.x() - g + shift.x(), c.y() - g + shift.y(), 2 * g, 2 * g);
        DrawButtonGlyph(p, box, glyph, state == 0 ? look.glyph : look.glyphHover, std::max(1.3, side / 11));
    });
}

void DrawBatteryFrame(QPainter& painter, QRectF frame, int index, const BatteryLook& look) {
    painter.save();
    Smooth(painter);
    // Whichever of height or width is tighter sets the size. A frame of 24 by 14 gives a body of
    // 22.8 by 12, moved one pixel left to make room for the terminal.
    double h = std::min(frame.height() - 2, frame.width() * 0.5);
    double w = h * 1.9;
    QRectF body(frame.center().x() - w / 2 - 1, frame.center().y() - h / 2, w, h);
    painter.setPen(QPen(look.outline, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body, 2, 2);
    painter.fillRect(QRectF(body.right() + 0.6, body.center().y() - h * 0.2, 1.6, h * 0.4), look.outline);
    QRectF inner = body.adjusted(2, 2, -2, -2);
    if (index <= 9) {
        // Frame 0 fills a tenth and frame 9 everything, so no charge frame is empty. Frames 0 and
        // 1, up to 20 percent, use the low colour.
        double share = (index + 1) / 10.0;
        QColor c = index <= 1 ? look.low : look.level;
        painter.fillRect(QRectF(inner.left(), inner.top(), inner.width() * share, inner.height()), c);
    } else if (index == 10) {
        // Plug: on mains, nothing to do.
        QPointF c = inner.center();
        double s = inner.height() / 2;
        painter.setPen(QPen(look.mains, 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(look.mains);
        painter.drawRoundedRect(QRectF(c.x() - s * 0.9, c.y() - s * 0.8, s * 1.5, s * 1.6), 1, 1);
        painter.drawLine(QPointF(c.x() - s * 1.6, c.y()), QPointF(c.x() - s * 0.9, c.y()));
        painter.drawLine(QPointF(c.x() + s * 0.6, c.y() - s * 0.4), QPointF(c.x() + s * 1.4, c.y() - s * 0.4));
        painter.drawLine(QPointF(c.x() + s * 0.6, c.y() + s * 0.4), QPointF(c.x() + s * 1.4, c.y() + s * 0.4));
    } else {
        QPointF c = inner.center();
        double s = inner.height() * 0.75;
        // The last three points mirror the first three through the centre. In a 24 by 14 frame the
        // bolt is 12 tall against an inner height of 8, so it reaches the outline.
        QPolygonF bolt({c + QPointF(s * 0.25, -s), c + QPointF(-s * 0.55, s * 0.15), c + QPointF(-s * 0.02, s * 0.15),
                        c + QPointF(-s * 0.25, s), c + QPointF(s * 0.55, -s * 0.15), c + QPointF(s * 0.02, -s * 0.15)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.mains);
        painter.drawPolygon(bolt);
    }
    painter.restore();
}

// The glow spreads to 2.2 times the radius, so a lit lamp needs that much room around its centre.
void DrawLamp(QPainter& painter, QPointF centre, double radius, QColor colour, bool lit) {
    painter.save();
    Smooth(painter);
    if (lit) {
        QRadialGradient glow(centre, radius * 2.2);
        glow.setColorAt(0, WithAlpha(colour, 120));
        glow.setColorAt(1, WithAlpha(colour, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
    }
    QRadialGradient body(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    QColor base = lit ? colour : Mix(colour, QColor(40, 44, 52), 0.78);
    body.setColorAt(0, lit ? Mix(base, Qt::white, 0.55) : Mix(base, Qt::white, 0.15));
    body.setColorAt(1, base);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QImage MarkIcon(int size, QColor tileTop, QColor tileBottom, QColor trace) {
    QImage image = NewImage(size, size);
    QPainter painter(&image);
    Smooth(painter);
    double s = size;
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, tileTop);
    tile.setColorAt(1, tileBottom);
    painter.fillPath(RoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.22), tile);
    QPolygonF line({QPointF(s * 0.16, s * 0.70), QPointF(s * 0.36, s * 0.52), QPointF(s * 0.52, s * 0.62),
                    QPointF(s * 0.84, s * 0.26)});
    // The thickness stops shrinking at 1.4: a 12-pixel icon would get 1.32 and takes 1.4 instead.
    painter.setPen(QPen(trace, std::max(1.4, s * 0.11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trace);
    painter.drawEllipse(QPointF(s * 0.84, s * 0.26), s * 0.09, s * 0.09);
    return image;
}

namespace {

// Low byte first, as icon files require: 0x1234 goes out as 34 12.
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// One icon image: a bottom-up 32-bit DIB with doubled height, then the
// 1-bit AND mask, rows padded to four bytes.
std::string IconDib(const QImage& source) {
    // ARGB32 holds plain, not premultiplied, colour. Written low byte first by Put32, a pixel
    // comes out as blue, green, red, alpha, the order a 32-bit DIB uses.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int w = image.width(), h = image.height();
    std::string out;
    // The header fields add up to the 40 bytes announced first: three of 4, two of 2 and six zeros
    // of 4.
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(w));
    Put32(out, static_cast<uint32_t>(h * 2));
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) Put32(out, row[x]);
    }
    // One bit a pixel, rounded up to whole 32-bit words: widths up to 32 take 4 bytes, 33 to 64
    // take 8.
    int maskStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(maskStride), '\0');
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Only fully transparent pixels set a bit. The leftmost pixel is the highest bit, so x 10
        // sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(px[x]) == 0) row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
    return out;
}

}  // namespace

// Writes a 6-byte header, a 16-byte entry for each image, then the images in the same order. The
// DIBs are built first because an entry holds the size and offset of its data; with two images the
// first starts at 38.
std::string IcoFile(const std::vector<QImage>& images) {
    std::string out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(images.size()));
    std::vector<std::string> dibs;
    for (const auto& image : images) dibs.push_back(IconDib(image));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Width and height have one byte each, and the format uses 0 for 256.
        out.push_back(static_cast<char>(images[i].width() >= 256 ? 0 : images[i].width()));
        out.push_back(static_cast<char>(images[i].height() >= 256 ? 0 : images[i].height()));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<uint32_t>(dibs[i].size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(dibs[i].size());
    }
    for (const auto& d : dibs) out += d;
    return out;
}

}  // namespace ostrel::skingen
