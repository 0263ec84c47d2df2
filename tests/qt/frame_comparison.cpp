/*
 * Loads frames into one pixel format and counts where two of them differ. CompareFrames asks its
 * callback about each pixel to choose between an exact match and the tolerance, and measures the
 * difference with ChannelDifference. The two kinds are counted apart but share one short list of
 * examples.
 */
#include "frame_comparison.h"

#include <algorithm>
#include <cstdlib>

namespace ostrel::test {
namespace {

constexpr int kListedMismatches = 5;

}  // namespace

QImage LoadFrame(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

FrameMismatch CompareFrames(const QImage& actual, const QImage& expected,
                            const std::function<bool(int x, int y)>& smoothed, int tolerance) {
    FrameMismatch mismatch;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int difference = ChannelDifference(actual.pixel(x, y), expected.pixel(x, y));
            const bool soft = smoothed(x, y);
            if (soft ? difference <= tolerance : difference == 0) continue;
            int& count = soft ? mismatch.smoothed : mismatch.exact;
            // Tested before the count goes up, so mismatches 1 to 5 are listed, exact and smoothed
            // together; later ones are still counted.
            if (mismatch.exact + mismatch.smoothed < kListedMismatches) {
                mismatch.first += std::to_string(x) + "," + std::to_string(y) + " by " +
                                  std::to_string(difference) + (soft ? " (smoothed)" : "") + "; ";
            }
            ++count;
        }
    }
    return mismatch;
}

}  // namespace ostrel::test
