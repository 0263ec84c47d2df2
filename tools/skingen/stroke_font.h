#pragma once
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <string_view>

namespace ostrel::skingen {

// The project's own monoline letters: capitals, digits and a few signs drawn
// as strokes on a grid six units high, scaled to any cap height. Lower-case
// letters are drawn as small capitals. Every text inside an image is drawn
// with these, so no outside font goes into a skin.
struct StrokeStyle {
    double capHeight = 7;   // pixels
    double weight = 0.17;   // stroke width as a share of the cap height
    double tracking = 1.5;  // grid units between letters
    QColor colour = Qt::white;
};

double StrokeTextWidth(std::string_view text, const StrokeStyle& style);
// Draws with the top of the capitals at origin.y.
void DrawStrokeText(QPainter& painter, QPointF origin, std::string_view text, const StrokeStyle& style);
void DrawStrokeTextCentred(QPainter& painter, QPointF centreTop, std::string_view text,
                           const StrokeStyle& style);
void DrawStrokeTextRight(QPainter& painter, QPointF rightTop, std::string_view text,
                         const StrokeStyle& style);

}  // namespace ostrel::skingen
