#pragma once
#include <string>

namespace ostrel {

// What a function shows once its value is read.
enum class Shown {
    Nothing,
    PlainNumber,  // the value itself, no unit
    ByteAmount,   // scaled by the label's unit, 1024-based when Auto
    BitRate,      // scaled by the label's unit, 1000-based when Auto
    Text,
};

struct LabelValue {
    Shown shown = Shown::Nothing;
    double number = 0.0;
    std::string text;
};

inline LabelValue Number(Shown shown, double value) { return {shown, value, {}}; }
inline LabelValue Text(std::string text) { return {Shown::Text, 0.0, std::move(text)}; }

}  // namespace ostrel
