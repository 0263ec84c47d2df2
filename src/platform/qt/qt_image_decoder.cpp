#include "platform/qt/qt_image_decoder.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ostrel {
namespace {

QString PathText(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

bool SizeAllowed(const QSize& size) {
    if (!size.isValid()) return true;  // the header gave none; the reader's own limit holds
    const long long bytes = 4LL * size.width() * size.height();
    return bytes <= static_cast<long long>(QtImageDecoder::kMaxImageMegabytes) * 1024 * 1024;
}

void PrepareReader(QImageReader& reader) {
    reader.setAllocationLimit(QtImageDecoder::kMaxImageMegabytes);
    reader.setAutoTransform(false);
}

int ToSurface(const QImage& image, Surface& out) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return 0;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return 0;
    Surface surface(pixels.width(), pixels.height());
    const size_t rowBytes = static_cast<size_t>(surface.width) * sizeof(uint32_t);
    for (int y = 0; y < surface.height; ++y) {
        std::memcpy(surface.row(y), pixels.constScanLine(y), rowBytes);
    }
    out = std::move(surface);
    return 1;
}

// Picks the entry whose larger side is nearest to `size`, preferring the
// larger of two equally near ones, as the icon loader of the desktop the
// skins come from does.
int NearestIconEntry(const std::string& path, int size) {
    QImageReader reader(PathText(path), "ico");
    int best = -1;
    int bestDistance = 0;
    int bestSide = 0;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        const QSize entry = reader.size();
        if (!entry.isValid()) continue;
        const int side = std::max(entry.width(), entry.height());
        const int distance = std::abs(side - size);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && side > bestSide)) {
            best = i;
            bestDistance = distance;
            bestSide = side;
        }
    }
    return best;
}

}  // namespace

int QtImageDecoder::DecodeFile(const std::string& path, Surface& out) {
    out = Surface();
    QImageReader reader(PathText(path));
    PrepareReader(reader);
    if (!reader.canRead() || !SizeAllowed(reader.size())) return 0;
    return ToSurface(reader.read(), out);
}

int QtImageDecoder::DecodeIcon(const std::string& path, int size, Surface& out) {
    out = Surface();
    if (size <= 0) return 0;
    {
        // Icons are known by their content, whatever the file is called.
        QImageReader probe(PathText(path));
        if (!probe.canRead() || probe.format() != "ico") return 0;
    }
    const int entry = NearestIconEntry(path, size);
    if (entry < 0) return 0;
    QImageReader reader(PathText(path), "ico");
    PrepareReader(reader);
    if (!reader.jumpToImage(entry) || !SizeAllowed(reader.size())) return 0;
    QImage image = reader.read();
    if (image.isNull()) return 0;
    if (image.width() != size || image.height() != size) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return ToSurface(image, out);
}

}  // namespace ostrel
