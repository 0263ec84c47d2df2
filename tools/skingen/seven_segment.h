#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace ostrel::skingen {

// Seven-segment digits for the digital skins. Unlit segments can be drawn
// faintly, as on a real display.
struct SegmentLook {
    QColor on;
    QColor off;             // alpha 0 leaves unlit segments out
    double thickness = 3;   // pixels
    double gap = 0.6;       // pixels between neighbouring segments
    double slant = 0.08;    // horizontal shift per pixel of height
};

// digit 0-9; 10 draws a decimal point, anything else only the unlit segments.
void DrawSegmentDigit(QPainter& painter, QRectF cell, int digit, const SegmentLook& look);

// The 11-cell strip a bitmap-font label takes: "0" to "9", then ".", each
// cell cellWidth x cellHeight over a flat background, the digit inset by the
// margins.
QImage SegmentStrip(int cellWidth, int cellHeight, QColor background, const SegmentLook& look,
                    QMarginsF inset);

}  // namespace ostrel::skingen
