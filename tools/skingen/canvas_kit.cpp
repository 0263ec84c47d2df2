/*
 * Paints the building blocks of skin images with Qt. New canvases are premultiplied ARGB; panels,
 * wells, guides and lines are drawn through a caller's painter, and a crop of a finished well can
 * serve as the base of a meter bar. Helpers that change the painter's pen, brush or hints save and
 * restore its state, except Smooth, whose purpose is to change it. CutOut and Straight work on
 * finished images, for transparency and for the form that is stored.
 */
#include "skingen/canvas_kit.h"

#include <QLinearGradient>
#include <algorithm>

namespace ostrel::skingen {

QColor Rgb(uint32_t rgb, int alpha) {
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

QColor Mix(QColor a, QColor b, double t) {
    // The cast truncates, so adding 0.5 rounds to the nearest step: halfway from 0 to 255 is
    // 127.5, which becomes 128.
    auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QImage NewImage(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage Crop(const QImage& image, QRect rect) {
    // Parts of the rectangle outside the image come back as zero pixels, not as an error.
    return image.copy(rect).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath RoundedRect(QRectF rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void DrawPanel(QPainter& painter, QRectF rect, const PanelLook& look) {
    painter.save();
    Smooth(painter);
    QLinearGradient body(rect.topLeft(), rect.bottomLeft());
    body.setColorAt(0, look.top);
    body.setColorAt(1, look.bottom);
    painter.fillPath(RoundedRect(rect, look.radius), body);
    // The outline sits on the half-pixel so that it covers one whole pixel row.
    painter.setPen(QPen(look.outline, 1));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by the same half pixel as the rectangle, which keeps the outline's
    // corners concentric with the body's.
    painter.drawPath(RoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), look.radius - 0.5));
    // The highlight fades out over twice the radius, 20 pixels for a radius of 10. Below that the
    // gradient stays transparent, so the full path drawn with it shows only near the top.
    QLinearGradient shine(rect.topLeft(), rect.topLeft() + QPointF(0, look.radius * 2));
    shine.setColorAt(0, look.highlight);
    shine.setColorAt(1, WithAlpha(look.highlight, 0));
    painter.setPen(QPen(QBrush(shine), 1));
    painter.drawPath(RoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), look.radius - 1.5));
    painter.restore();
}

void DrawWell(QPainter& painter, QRectF rect, const WellLook& look) {
    painter.save();
    Smooth(painter);
    painter.fillPath(RoundedRect(rect, look.radius), look.rim);
    // Covers all but the outer pixel of the rim colour. A square well has radius 0, which would
    // become -1 without the clamp.
    painter.fillPath(RoundedRect(rect.adjusted(1, 1, -1, -1), std::max(0.0, look.radius - 1)), look.fill);
    painter.restore();
}

void DrawGuides(QPainter& painter, QRect inner, QColor colour) {
    for (int quarter = 1; quarter <= 3; ++quarter) {
        // An inner area with top 10 and height 40 gets its lines at 20, 30 and 40.
        int y = inner.top() + inner.height() * quarter / 4;
        for (int x = inner.left(); x <= inner.right(); x += 3)
            painter.fillRect(QRect(x, y, 1, 1), colour);
    }
}

void DrawHairline(QPainter& painter, QPointF from, QPointF to, QColor colour) {
    painter.save();
    // With anti-aliasing, a line on whole coordinates would spread over two pixel rows at half
    // strength.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.drawLine(from, to);
    painter.restore();
}

QImage MeterFill(const QImage& wellCrop, QRectF capsule, QColor from, QColor to) {
    // QImage shares pixels until one copy is written to, so painting here leaves the caller's crop
    // unchanged.
    QImage image = wellCrop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    Smooth(painter);
    QLinearGradient fill(capsule.topLeft(), capsule.topRight());
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    // Half the height as radius makes both ends of the bar semicircles.
    double r = capsule.height() / 2;
    painter.fillPath(RoundedRect(capsule, r), fill);
    QLinearGradient gloss(capsule.topLeft(), capsule.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.fillPath(RoundedRect(capsule, r), gloss);
    return image;
}

QImage AreaColumn(int width, int height, QColor top, QColor bottom) {
    QImage image = NewImage(width, height);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillRect(image.rect(), fill);
    return image;
}

QImage CutOut(const QImage& image, const QImage* mask, const QColor* key) {
    QImage out = NewImage(image.width(), image.height());
    // The mask drops the opaque alpha that qRgb sets. The pixel is masked the same way below, so
    // only colour decides a match.
    QRgb swapped = key ? qRgb(key->blue(), key->green(), key->red()) & 0xffffff : 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb c = image.pixel(x, y);
            // A mask takes precedence over the key, and with neither the pixel stays opaque. The
            // mask is read at the image's own coordinates, so it must be at least as large.
            int a = mask ? qBlue(mask->pixel(x, y)) : (key && (c & 0xffffff) == swapped) ? 0 : 255;
            // setPixel stores the value as given, so the colours are premultiplied here: 200 at
            // alpha 128 becomes 200 * 128 / 255 = 100.
            out.setPixel(x, y, qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a));
        }
    }
    return out;
}

QImage Straight(const QImage& image) {
    // These two formats carry no alpha, so there is no premultiplication to undo and they keep
    // their format.
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_Grayscale8)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ostrel::skingen
