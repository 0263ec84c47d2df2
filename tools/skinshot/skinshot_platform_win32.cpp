#include "base/png_encoding.h"
#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/gdiplus_font_provider.h"
#include "platform/win32/gdiplus_image_decoder.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_system_info.h"
#include "platform/win32/win32_text_codec.h"
#include "skinshot_platform.h"

namespace ostrel {
namespace {

class Win32SkinshotPlatform final : public SkinshotPlatform {
public:
    FileSystem& Files() override { return files_; }
    TextCodec& Codec() override { return codec_; }
    ImageDecoder& Decoder() override { return decoder_; }
    FontProvider& Fonts() override { return fonts_; }
    CanvasFactory& Canvases() override { return canvases_; }
    SystemInfo& System() override { return system_; }
    ExtraSystemInfo* Extra() override { return nullptr; }
    // A drive letter is its own place on Windows.
    std::string DriveNote(char) override { return std::string(); }
    int WritePng(const Surface& frame, const std::string& path) override {
        // GDI+'s encoder needs COM's service process, which a bare Wine may
        // not have; the file is simple enough to write here.
        const std::string png = EncodePng(frame);
        return !png.empty() && files_.WriteFileAtomic(path, png) ? 1 : 0;
    }

private:
    Win32FileSystem files_;
    Win32TextCodec codec_;
    GdiplusImageDecoder decoder_;
    // A preview is drawn at the resolution skins are made for, whatever the
    // screen, so its frame is the same on every machine.
    GdiplusFontProvider fonts_{kGdiplusCanvasDpi};
    GdiplusCanvasFactory canvases_;
    Win32SystemInfo system_;
};

}  // namespace

SkinshotPlatform& TheSkinshotPlatform() {
    static Win32SkinshotPlatform platform;
    return platform;
}

}  // namespace ostrel
