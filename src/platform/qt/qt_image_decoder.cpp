#include "platform/qt/qt_image_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/linux/posix_file_system.h"

namespace ostrel {
namespace {

// A compressed file is never larger than its pixels; an uncompressed one is its
// pixels plus a header, so this many bytes hold any file the size check accepts.
constexpr std::size_t kMaxFileBytes =
    static_cast<std::size_t>(QtImageDecoder::kMaxImageMegabytes) * 1024 * 1024 + 64 * 1024;

// The file's bytes, read the way every skin file is read: only a regular file, and
// an open that never waits, so a FIFO named like an image cannot stop the program.
bool ReadImageFile(const std::string& path, QByteArray& bytes) {
    std::string content;
    if (PosixFileSystem().ReadFile(path, kMaxFileBytes, content) != FileReadStatus::Complete) {
        return false;
    }
    bytes = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    return true;
}

// A reader over the bytes of a file already read.
class MemoryReader {
public:
    explicit MemoryReader(const QByteArray& bytes, const char* format = nullptr) {
        buffer_.setData(bytes);  // shares the bytes, copies nothing
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDevice(&buffer_);
        if (format != nullptr) {
            reader_.setFormat(format);
            // Else Qt still asks every plugin whether it reads this format.
            reader_.setAutoDetectImageFormat(false);
        }
    }
    QImageReader& get() { return reader_; }

private:
    QBuffer buffer_;
    QImageReader reader_;
};

// The format a file's first bytes give away, or null. A reader told the
// format (and not to detect one) goes straight to the one handler for it;
// one left to find out asks every image plugin installed, loading each with
// the libraries it needs, before it reaches the handlers built into Qt (PNG,
// BMP) that most skins use.
const char* SniffedFormat(const QByteArray& bytes) {
    const auto starts = [&bytes](std::string_view magic, qsizetype at = 0) {
        return bytes.size() >= at + static_cast<qsizetype>(magic.size()) &&
               std::memcmp(bytes.constData() + at, magic.data(), magic.size()) == 0;
    };
    using namespace std::string_view_literals;
    if (starts("\x89PNG\r\n\x1a\n"sv)) return "png";
    if (starts("BM"sv)) return "bmp";
    if (starts("\xff\xd8\xff"sv)) return "jpeg";
    if (starts("GIF87a"sv) || starts("GIF89a"sv)) return "gif";
    if (starts("\0\0\1\0"sv)) return "ico";
    if (starts("II*\0"sv) || starts("MM\0*"sv)) return "tiff";
    if (starts("RIFF"sv) && starts("WEBP"sv, 8)) return "webp";
    return nullptr;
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

bool IsArgbLayout(QImage::Format format) {
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

void Premultiply(Surface& surface) {
    // As Qt's own conversion rounds, so both ways of decoding give the same pixels.
    for (uint32_t& pixel : surface.pixels) pixel = qPremultiply(pixel);
}

// Rows converted at a time: a band's copy is all the memory the conversion adds,
// so a large palette or grey image never stands in memory twice at full depth.
constexpr int kBandRows = 128;

int ToSurface(const QImage& image, Surface& out) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return 0;
    Surface surface(image.width(), image.height());
    const size_t rowBytes = static_cast<size_t>(surface.width) * sizeof(uint32_t);
    for (int top = 0; top < surface.height; top += kBandRows) {
        const int rows = std::min(kBandRows, surface.height - top);
        const QImage band = image.copy(0, top, surface.width, rows)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (band.isNull()) return 0;
        for (int y = 0; y < rows; ++y) {
            std::memcpy(surface.row(top + y), band.constScanLine(y), rowBytes);
        }
    }
    out = std::move(surface);
    return 1;
}

// Decodes straight into the surface's pixels when the reader's own format has
// their layout, so a large image is held once while it decodes instead of two or
// three times. A handler that fills a buffer of its own still gives a surface.
int ReadInPlace(QImageReader& reader, Surface& out) {
    const QImage::Format format = reader.imageFormat();
    const QSize size = reader.size();
    Surface surface(size.width(), size.height());
    QImage target(reinterpret_cast<uchar*>(surface.pixels.data()), surface.width, surface.height,
                  static_cast<qsizetype>(surface.width) * 4, format);
    if (!reader.read(&target)) return 0;
    if (target.constBits() != reinterpret_cast<const uchar*>(surface.pixels.data())) {
        return ToSurface(target, out);
    }
    if (format == QImage::Format_ARGB32) Premultiply(surface);
    out = std::move(surface);
    return 1;
}

// Picks the entry whose larger side is nearest to `size`, preferring the
// larger of two equally near ones, as the icon loader of the desktop the
// skins come from does.
int NearestIconEntry(const QByteArray& bytes, int size) {
    MemoryReader memory(bytes, "ico");
    QImageReader& reader = memory.get();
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
    QByteArray bytes;
    if (!ReadImageFile(path, bytes)) return 0;
    MemoryReader memory(bytes, SniffedFormat(bytes));
    QImageReader& reader = memory.get();
    PrepareReader(reader);
    if (!reader.canRead() || !SizeAllowed(reader.size())) return 0;
    const QSize size = reader.size();
    if (IsArgbLayout(reader.imageFormat()) && size.isValid() && !size.isEmpty()) {
        return ReadInPlace(reader, out);
    }
    return ToSurface(reader.read(), out);
}

int QtImageDecoder::DecodeIcon(const std::string& path, int size, Surface& out) {
    out = Surface();
    if (size <= 0) return 0;
    QByteArray bytes;
    if (!ReadImageFile(path, bytes)) return 0;
    {
        // Icons are known by their content, whatever the file is called.
        const char* sniffed = SniffedFormat(bytes);
        if (sniffed != nullptr && std::strcmp(sniffed, "ico") != 0) return 0;
        MemoryReader probe(bytes, sniffed);
        if (!probe.get().canRead() || probe.get().format() != "ico") return 0;
    }
    const int entry = NearestIconEntry(bytes, size);
    if (entry < 0) return 0;
    MemoryReader memory(bytes, "ico");
    QImageReader& reader = memory.get();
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
