#pragma once
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <optional>
#include <string_view>

namespace ostrel::skingen {

// A 5 x 7 dot-matrix alphabet for the LCD and LED looking skins. Each lit
// dot is a square or a round dot of `dot` pixels on a grid of `pitch`.
struct DotStyle {
    double pitch = 2;
    double dot = 2;
    bool round = false;
    bool smooth = true;  // off for colour-keyed images, whose edges must be hard
    QColor on = Qt::white;
    std::optional<QColor> off;  // unlit dots drawn too, like a real display
};

double DotTextWidth(std::string_view text, const DotStyle& style);
double DotTextHeight(const DotStyle& style);
void DrawDotText(QPainter& painter, QPointF origin, std::string_view text, const DotStyle& style);
void DrawDotTextCentred(QPainter& painter, QPointF centreTop, std::string_view text, const DotStyle& style);

}  // namespace ostrel::skingen
