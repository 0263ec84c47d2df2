#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "metrics/function_code.h"

namespace ostrel {

// The longest text one number token turns into, unit letter included. A value
// whose printed text is longer (a huge value with many decimals) is cut.
constexpr size_t kNumberTextLimit = 29;

// Thresholds of the automatic unit: 1024-based for bytes, 1000-based for the
// link speed in bits per second.
enum class AutoUnitScale { Byte, Rate };

// What a label with a fixed unit divides its value by; 1 for `Auto` and none.
double UnitDivisor(UnitCode unit);

// Fills every number token ({#}, {#.##}, {000.0}, {+#.#}) with `value`; anything
// that is not a usable token is copied as it stands.
std::string FormatNumber(std::string_view format, double value);

// Fills every brace pair with `value` scaled to K, M or G on `scale`, with the
// number of decimals chosen by the size of the scaled value and the unit
// letter last.
std::string FormatAutoUnit(AutoUnitScale scale, std::string_view format, double value);

// Load-time test for a number label that must hold one bare token: 1 or 0.
int CheckNumberFormat(std::string_view format);

}  // namespace ostrel
