#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/font_provider.h"

namespace ostrel::test {

struct FakeFont final : Font {
    std::string face;
    float emSizePoints = 0;
    int style = 0;
    float charWidth = 0;  // what RecordingCanvas measures per byte
};

// Faces in `installed` exist (compared ignoring ASCII case, as the real
// providers do); a face of `standIns` is drawn in its stand-in, any other face
// in `closest` when that is set; every creation is logged.
class FakeFontProvider final : public FontProvider {
public:
    FontCreation CreateFont(const std::string& face, float emSizePoints, int style) override;
    int ScreenDpi() override { return dpi; }

    std::vector<std::string> installed;
    std::vector<std::pair<std::string, std::string>> standIns;  // face, stand-in
    std::string closest;
    int dpi = 96;
    float charWidth = 6;
    struct Request {
        std::string face;
        float emSizePoints;
        int style;
    };
    std::vector<Request> requests;
};

}  // namespace ostrel::test
