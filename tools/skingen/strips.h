#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

namespace ostrel::skingen {

// Picture, button and lamp strips are copied onto the frame pixel for pixel,
// alpha included, so every frame starts as a copy of what lies under it in
// the background and is drawn over that.
using FramePainter = std::function<void(QPainter& painter, QRectF frame, int index)>;
QImage FramesOver(const QImage& under, int count, bool sideBySide, const FramePainter& paint);
// The same over a flat colour, for frames that move about or sit on one.
QImage FramesOnColour(QSize frame, QColor colour, int count, bool sideBySide, const FramePainter& paint);

enum class ButtonGlyph { Close, Minimise, Info, Switch, ClearMax, About };

struct ButtonLook {
    QColor glyph;       // normal
    QColor glyphHover;  // under the cursor and pressed
    QColor hoverFill;   // disc behind the glyph under the cursor
    QColor pressFill;   // disc while pressed
    double glyphScale = 1.0;
};

// Three frames side by side over the background crop: normal, under the
// cursor, pressed.
QImage ButtonStrip(const QImage& under, ButtonGlyph glyph, const ButtonLook& look);
void DrawButtonGlyph(QPainter& painter, QRectF box, ButtonGlyph glyph, QColor colour, double weight);

// Battery states as the picture painter numbers them: 0 to 9 charge levels,
// 10 on mains power, 11 charging.
struct BatteryLook {
    QColor outline;
    QColor level;
    QColor low;     // the two lowest levels
    QColor mains;   // plug and charging bolt
};
void DrawBatteryFrame(QPainter& painter, QRectF frame, int index, const BatteryLook& look);

// Round lamp, lit or not.
void DrawLamp(QPainter& painter, QPointF centre, double radius, QColor colour, bool lit);

// The small program-wide mark: a rounded tile with a rising trace.
QImage MarkIcon(int size, QColor tileTop, QColor tileBottom, QColor trace);
// An .ico file holding the given square images, 32-bit with an AND mask.
std::string IcoFile(const std::vector<QImage>& images);

}  // namespace ostrel::skingen
