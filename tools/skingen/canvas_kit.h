#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>

namespace ostrel::skingen {

// 0xRRGGBB with an optional alpha.
QColor Rgb(uint32_t rgb, int alpha = 255);
QColor Mix(QColor a, QColor b, double t);  // t = 0 gives a, 1 gives b
QColor WithAlpha(QColor c, int alpha);

// A transparent premultiplied image, the form every painter here draws into.
QImage NewImage(int width, int height, QColor fill = Qt::transparent);
QImage Crop(const QImage& image, QRect rect);

// A painter with anti-aliasing on, the way every image here is drawn
// unless a hard edge is wanted (colour-keyed shapes).
void Smooth(QPainter& painter);

QPainterPath RoundedRect(QRectF rect, double radius);

// Glass panel: vertical gradient body, a darker outline and a soft inner
// highlight along the top edge.
struct PanelLook {
    QColor top;
    QColor bottom;
    QColor outline;
    QColor highlight;
    double radius = 10;
};
void DrawPanel(QPainter& painter, QRectF rect, const PanelLook& look);

// Recessed area that graphs and meters sit in: flat fill (the painters copy
// bars over it, so it must be one colour) with a one-pixel rim.
struct WellLook {
    QColor fill;
    QColor rim;
    double radius = 3;
};
void DrawWell(QPainter& painter, QRectF rect, const WellLook& look);

// Faint horizontal guide lines at 25, 50 and 75 % of a well's inner height.
void DrawGuides(QPainter& painter, QRect inner, QColor colour);

void DrawHairline(QPainter& painter, QPointF from, QPointF to, QColor colour);

// A meter bar image: the well's crop with a rounded gradient capsule over
// it, so that the columns the graph painter copies carry the well's own
// pixels around the capsule.
QImage MeterFill(const QImage& wellCrop, QRectF capsule, QColor from, QColor to);

// One column of an area chart: a vertical gradient, bright at the top.
QImage AreaColumn(int width, int height, QColor top, QColor bottom);

// A background as the program makes it from a picture without alpha: the
// grey mask's value becomes the alpha, or else every pixel of the key colour
// (written r,g,b as in skin.ini) becomes a hole. Like the program, the key
// is compared with red and blue exchanged; the skins here use keys whose red
// and blue are equal, so that it does not matter.
QImage CutOut(const QImage& image, const QImage* mask, const QColor* key);

// Premultiplied image as straight ARGB, the form PNG files hold.
QImage Straight(const QImage& image);

}  // namespace ostrel::skingen
