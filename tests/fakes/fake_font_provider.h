#pragma once
#include <string>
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
// providers do); every creation is logged.
class FakeFontProvider final : public FontProvider {
public:
    FontCreation CreateFont(const std::string& face, float emSizePoints, int style) override;
    int ScreenDpi() override { return dpi; }

    std::vector<std::string> installed;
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
