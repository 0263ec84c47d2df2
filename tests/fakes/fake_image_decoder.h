#pragma once
#include <map>
#include <string>

#include "platform/image_decoder.h"

namespace ostrel::test {

// Files are surfaces registered by path; every other path fails to decode.
// Icons are registered apart, as only icon files load as icons.
class FakeImageDecoder final : public ImageDecoder {
public:
    int DecodeFile(const std::string& path, Surface& out) override;
    int DecodeIcon(const std::string& path, int size, Surface& out) override;

    std::map<std::string, Surface> files;
    std::map<std::string, Surface> icons;
    std::map<std::string, int> decodeCount;  // per path, both kinds
};

}  // namespace ostrel::test
