/*
 * Boils down what an element would be painted from to a 64-bit key, so two frames can be compared
 * without drawing either. ReadElementInputs asks the readers for the element's kind, feeds their
 * results to a Fingerprint and closes the key with whether anything is drawn. Position, pen and
 * other skin settings stay out of the key, so keys compare only for the same element of the same
 * skin.
 */
#include "render/frame_inputs.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "render/clock_painter.h"
#include "render/graph_painter.h"
#include "render/label_content.h"
#include "render/picture_painter.h"

namespace ostrel {
namespace {

// A 64-bit key over the bytes given, eight at a time (a graph's values are
// hundreds of bytes every frame): each word is mixed in by a multiply and a
// shift back, so a change anywhere reaches every bit of the key.
class Fingerprint {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
            uint64_t word = 0;
            // Copied rather than read through a cast pointer, since the bytes need not be aligned
            // for a 64-bit read.
            std::memcpy(&word, bytes + i, sizeof word);
            Mix(word);
        }
        uint64_t tail = 0;
        // The last 0 to 7 bytes, padded with zeros; their number goes into the top byte, so
        // trailing zero bytes still count. 20 bytes give two words and a tail of 4. The test also
        // avoids a memcpy from a null pointer for an empty text.
        if (size > i) std::memcpy(&tail, bytes + i, size - i);
        Mix(tail ^ (static_cast<uint64_t>(size - i) << 56));
    }
    void Int(int64_t v) { Mix(static_cast<uint64_t>(v)); }
    void Text(std::string_view text) {
        Int(static_cast<int64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    uint64_t value() const { return value_; }

private:
    // Each step can be undone (the multiplier is odd), so from equal states two different words
    // never give the same state.
    void Mix(uint64_t word) {
        value_ = (value_ ^ word) * 0x9e3779b97f4a7c15ull;
        value_ ^= value_ >> 29;
    }

    uint64_t value_ = 0xcbf29ce484222325ull;
};

template <typename Element>
const Element& As(const ElementHeader& header) {
    return static_cast<const Element&>(header);
}

}  // namespace

ElementInputs ReadElementInputs(const ElementHeader& element, const Skin& skin,
                                const MetricStore& store, int32_t tickCounter, std::string& text,
                                GraphValues& values) {
    Fingerprint print;
    print.Int(static_cast<int>(element.kind));
    const int mode = skin.config.maxNetSpeedMode;
    int draws = 0;
    switch (element.kind) {
        case ElementKind::Label: {
            const MaxSpeedMode speed = mode == 1 ? MaxSpeedMode::Sync : MaxSpeedMode::Auto;
            draws = MakeLabelText(As<LabelElement>(element), store, speed, text);
            // Hashed only when drawn, so characters left in the shared string cannot alter the
            // key.
            if (draws) print.Text(text);
            break;
        }
        case ElementKind::Picture: {
            const PictureElement& picture = As<PictureElement>(element);
            int index = 0;
            draws = ChoosePictureFrame(picture, store, tickCounter, mode, index) &&
                    !(picture.blink == 1 && BlinkPhase(tickCounter) == 1);
            print.Int(index);
            break;
        }
        case ElementKind::Graph: {
            const GraphElement& graph = As<GraphElement>(element);
            draws = FillGraphValues(graph, store, mode, values);
            // A count of zero or less must not reach the multiplication below, where a negative
            // one would turn into a huge size.
            const int count = std::min(graph.graphCount, HistoryLength);
            if (draws && count > 0) print.Bytes(values.data(), sizeof(int32_t) * count);
            break;
        }
        case ElementKind::Clock: {
            int degrees = 0;
            draws = ClockHandAngle(As<ClockElement>(element).function, store.localTime, degrees);
            print.Int(degrees);
            break;
        }
        case ElementKind::Scale:
            draws = 1;
            break;
        case ElementKind::Button:
            break;
    }
    // Gives a picture that enters its hidden blink phase another key although its index is the
    // same.
    print.Int(draws);
    return ElementInputs{print.value(), draws != 0};
}

}  // namespace ostrel
