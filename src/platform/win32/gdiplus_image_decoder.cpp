#include "platform/win32/gdiplus_image_decoder.h"

#include <windows.h>
#include <objidl.h>
#include <shlwapi.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/win32/gdiplus_session.h"
#include "platform/win32/win32_file_system.h"

namespace ostrel {
namespace {

constexpr std::uint64_t kMaxPixelBytes =
    static_cast<std::uint64_t>(GdiplusImageDecoder::kMaxImageMegabytes) * 1024 * 1024;
// A compressed file is never larger than its pixels; an uncompressed one is its
// pixels plus a header.
constexpr std::size_t kMaxFileBytes = kMaxPixelBytes + 64 * 1024;

std::uint32_t Little(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint32_t Big(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

bool PixelsAllowed(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width * height * 4 <= kMaxPixelBytes;
}

// False when the header claims more pixels than allowed, or none.
bool ClaimedSizeAllowed(std::string_view b) {
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        return PixelsAllowed(Big(b, 16), Big(b, 20));
    }
    if (b.size() >= 26 && b.substr(0, 2) == "BM") {
        const auto width = static_cast<std::int32_t>(Little(b, 18, 4));
        const auto height = static_cast<std::int32_t>(Little(b, 22, 4));
        return PixelsAllowed(std::llabs(width), std::llabs(height));
    }
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        return PixelsAllowed(Little(b, 6, 2), Little(b, 8, 2));
    }
    return true;
}

bool IsIconFile(std::string_view b) {
    return b.size() >= 6 && Little(b, 0, 2) == 0 && Little(b, 2, 2) == 1 && Little(b, 4, 2) > 0;
}

struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};

std::unique_ptr<Gdiplus::Bitmap> BitmapOf(std::string_view bytes) {
    if (!EnsureGdiplus() || bytes.empty()) return nullptr;
    std::unique_ptr<IStream, StreamRelease> stream(SHCreateMemStream(
        reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    if (!stream) return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream.get()));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
    if (!PixelsAllowed(bitmap->GetWidth(), bitmap->GetHeight())) return nullptr;
    return bitmap;
}

// GDI+ converts whatever the file holds to premultiplied 32-bit pixels.
int ToSurface(Gdiplus::Bitmap& bitmap, Surface& out) {
    Surface surface(static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
    if (surface.empty()) return 0;
    Gdiplus::BitmapData data{};
    data.Width = surface.width;
    data.Height = surface.height;
    data.Stride = surface.width * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = surface.pixels.data();
    Gdiplus::Rect all(0, 0, surface.width, surface.height);
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                        PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
        return 0;
    }
    bitmap.UnlockBits(&data);
    out = std::move(surface);
    return 1;
}

bool ReadImageFile(const std::string& path, std::string& bytes) {
    return Win32FileSystem().ReadFile(path, kMaxFileBytes, bytes) == FileReadStatus::Complete;
}

// The entry of the icon directory nearest to `size`, the larger of two
// equally near ones; -1 when the directory is cut short.
int NearestIconEntry(std::string_view b, int size) {
    const int count = static_cast<int>(Little(b, 4, 2));
    int best = -1;
    int bestDistance = 0;
    int bestSide = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 6 + static_cast<std::size_t>(i) * 16;
        if (at + 16 > b.size()) return -1;
        const int width = Little(b, at, 1) == 0 ? 256 : static_cast<int>(Little(b, at, 1));
        const int height = Little(b, at + 1, 1) == 0 ? 256 : static_cast<int>(Little(b, at + 1, 1));
        const int side = width > height ? width : height;
        const int distance = std::abs(side - size);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && side > bestSide)) {
            best = i;
            bestDistance = distance;
            bestSide = side;
        }
    }
    return best;
}

// An icon file of the one entry, which GDI+ (reading the first entry of an
// icon) then decodes.
std::string SingleEntryIcon(std::string_view b, int entry) {
    const std::size_t at = 6 + static_cast<std::size_t>(entry) * 16;
    const std::uint32_t length = Little(b, at + 8, 4);
    const std::uint32_t offset = Little(b, at + 12, 4);
    if (offset > b.size() || length > b.size() - offset || length == 0) return std::string();
    std::string icon(b.substr(0, 6));
    icon[4] = 1;
    icon[5] = 0;
    icon.append(b.substr(at, 12));
    const std::uint32_t newOffset = 22;
    for (int i = 0; i < 4; ++i) icon.push_back(static_cast<char>(newOffset >> (8 * i) & 0xFF));
    icon.append(b.substr(offset, length));
    return icon;
}

}  // namespace

int GdiplusImageDecoder::DecodeFile(const std::string& path, Surface& out) {
    out = Surface();
    std::string bytes;
    if (!ReadImageFile(path, bytes) || !ClaimedSizeAllowed(bytes)) return 0;
    std::unique_ptr<Gdiplus::Bitmap> bitmap = BitmapOf(bytes);
    if (!bitmap) return 0;
    return ToSurface(*bitmap, out);
}

int GdiplusImageDecoder::DecodeIcon(const std::string& path, int size, Surface& out) {
    out = Surface();
    if (size <= 0) return 0;
    std::string bytes;
    if (!ReadImageFile(path, bytes) || !IsIconFile(bytes)) return 0;
    const int entry = NearestIconEntry(bytes, size);
    if (entry < 0) return 0;
    std::unique_ptr<Gdiplus::Bitmap> bitmap = BitmapOf(SingleEntryIcon(bytes, entry));
    if (!bitmap) return 0;
    if (static_cast<int>(bitmap->GetWidth()) == size &&
        static_cast<int>(bitmap->GetHeight()) == size) {
        return ToSurface(*bitmap, out);
    }
    Gdiplus::Bitmap scaled(size, size, PixelFormat32bppPARGB);
    {
        Gdiplus::Graphics graphics(&scaled);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        if (graphics.DrawImage(bitmap.get(), 0, 0, size, size) != Gdiplus::Ok) return 0;
    }
    return ToSurface(scaled, out);
}

}  // namespace ostrel
