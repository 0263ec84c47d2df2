#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <string>

namespace ostrel::test {

// A frame file as premultiplied ARGB, as frames are compared.
QImage LoadFrame(const QString& path);

// The largest difference of one channel, alpha included.
int ChannelDifference(QRgb a, QRgb b);

struct FrameMismatch {
    int exact = 0;      // pixels outside the smoothed areas that differ at all
    int smoothed = 0;   // pixels inside them that differ by more than the tolerance
    std::string first;  // the first few, "x,y by d" each, for the failure message
};

// Copied pixels (background, pictures, bars, buttons, bitmap digits) must
// match exactly; anti-aliased shapes and font text, which the font and
// rasteriser versions can move by a little, within `tolerance`. The frames
// must be of one size.
FrameMismatch CompareFrames(const QImage& actual, const QImage& expected,
                            const std::function<bool(int x, int y)>& smoothed, int tolerance);

}  // namespace ostrel::test
