/*
 * Supplies the preview tool's services on Linux from one object that owns them all and lives until
 * the program exits, so the references it hands out stay valid between calls.
 */
#include <QImage>
#include <QString>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/linux_extra_system_info.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "platform/qt/qt_surface_image.h"
#include "skinshot_platform.h"

namespace ostrel {
namespace {

class QtSkinshotPlatform final : public SkinshotPlatform {
public:
    FileSystem& Files() override { return files_; }
    TextCodec& Codec() override { return codec_; }
    ImageDecoder& Decoder() override { return decoder_; }
    FontProvider& Fonts() override { return fonts_; }
    CanvasFactory& Canvases() override { return canvases_; }
    SystemInfo& System() override { return system_; }
    ExtraSystemInfo* Extra() override { return &extra_; }
    std::string DriveNote(char letter) override {
        // Looks in the same LinuxSystemInfo that System() hands out, so the note and the readings
        // share one set of drive letters.
        const LinuxDrive* drive = system_.Drives().Find(letter);
        return drive ? "on " + drive->mountPoint : std::string();
    }
    int WritePng(const Surface& frame, const std::string& path) override {
        // The explicit format makes the output a PNG whatever the path's extension.
        return SurfaceToQImage(frame).save(QString::fromStdString(path), "PNG") ? 1 : 0;
    }

private:
    PosixFileSystem files_;
    IconvTextCodec codec_;
    QtImageDecoder decoder_;
    QtFontProvider fonts_;
    QtCanvasFactory canvases_;
    LinuxSystemInfo system_;
    LinuxExtraSystemInfo extra_;
};

}  // namespace

SkinshotPlatform& TheSkinshotPlatform() {
    // Built on the first call, so the Qt members don't exist while the system's start-up is still
    // running.
    static QtSkinshotPlatform platform;
    return platform;
}

}  // namespace ostrel
