#pragma once
#include <memory>
#include <string>

#include "base/surface.h"

namespace ostrel {

class CanvasFactory;
class ExtraSystemInfo;
class FileSystem;
class FontProvider;
class ImageDecoder;
class SystemInfo;
class TextCodec;

// What the preview tool takes from the system it runs on: the monitor's own
// platform services, and a PNG writer. One implementation is linked in per
// system.
class SkinshotPlatform {
public:
    virtual ~SkinshotPlatform() = default;
    virtual FileSystem& Files() = 0;
    virtual TextCodec& Codec() = 0;
    virtual ImageDecoder& Decoder() = 0;
    virtual FontProvider& Fonts() = 0;
    virtual CanvasFactory& Canvases() = 0;
    virtual SystemInfo& System() = 0;
    // Today's readings (sensors, clocks, processes), or null where the
    // system has no reader for them yet: they then show no value.
    virtual ExtraSystemInfo* Extra() = 0;
    // Where the drive of `letter` is, for the values listing ("on /home"),
    // or empty.
    virtual std::string DriveNote(char letter) = 0;
    // 1, or 0 when the file cannot be written.
    virtual int WritePng(const Surface& frame, const std::string& path) = 0;
};

// The one platform of this build; made once, after the system's own start-up.
SkinshotPlatform& TheSkinshotPlatform();

}  // namespace ostrel
