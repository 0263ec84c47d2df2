#include "render/frame_inputs.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "render/clock_painter.h"
#include "render/graph_painter.h"
#include "render/label_content.h"
#include "render/picture_painter.h"

namespace ostrel {
namespace {

// FNV-1a over the bytes given, 64 bits.
class Fingerprint {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 0x100000001b3ull;
        }
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Text(std::string_view text) {
        Int(static_cast<int64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

template <typename Element>
const Element& As(const ElementHeader& header) {
    return static_cast<const Element&>(header);
}

void AddElement(Fingerprint& print, const ElementHeader& element, const Skin& skin,
                const MetricStore& store, int32_t tickCounter, std::string& text,
                GraphValues& values) {
    const int mode = skin.config.maxNetSpeedMode;
    switch (element.kind) {
        case ElementKind::Label: {
            const MaxSpeedMode speed = mode == 1 ? MaxSpeedMode::Sync : MaxSpeedMode::Auto;
            const int made = MakeLabelText(As<LabelElement>(element), store, speed, text);
            print.Int(made);
            if (made) print.Text(text);
            break;
        }
        case ElementKind::Picture: {
            const PictureElement& picture = As<PictureElement>(element);
            int index = 0;
            const int chosen = ChoosePictureFrame(picture, store, tickCounter, mode, index);
            print.Int(chosen);
            print.Int(index);
            print.Int(picture.blink == 1 && BlinkPhase(tickCounter) == 1);
            break;
        }
        case ElementKind::Graph: {
            const GraphElement& graph = As<GraphElement>(element);
            const int filled = FillGraphValues(graph, store, mode, values);
            print.Int(filled);
            const int count = std::min(graph.graphCount, HistoryLength);
            if (filled && count > 0) print.Bytes(values.data(), sizeof(int32_t) * count);
            break;
        }
        case ElementKind::Clock: {
            int degrees = 0;
            print.Int(ClockHandAngle(As<ClockElement>(element).function, store.localTime, degrees));
            print.Int(degrees);
            break;
        }
        case ElementKind::Scale:
        case ElementKind::Button:
            break;  // a scale draws the same marks every time; buttons are drawn anyway
    }
}

}  // namespace

uint64_t FrameInputsKey(const Skin& skin, const MetricStore& store, int32_t tickCounter,
                        int32_t redrawCycle) {
    Fingerprint print;
    print.Int(redrawCycle != 0);
    if (redrawCycle == 0) return print.value();
    std::string text;
    GraphValues values;
    for (const ElementHeader* element : skin.drawOrder) {
        print.Int(static_cast<int>(element->kind));
        AddElement(print, *element, skin, store, tickCounter, text, values);
    }
    return print.value();
}

}  // namespace ostrel
