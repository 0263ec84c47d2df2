#pragma once
#include <cstdint>

namespace ostrel {

// The sampling tick runs every 250 ms and counts 0..14399 (one hour); every
// period below divides 14400, so each cadence runs on evenly across the wrap.
constexpr int32_t TickWrap = 14400;
constexpr int32_t TicksPerSecond = 4;
constexpr int32_t TicksPerMinute = 240;
constexpr int32_t TicksPerTenMinutes = 2400;

constexpr bool IsCadenceTick(int32_t tick, int32_t period) { return tick % period == 0; }
constexpr bool IsEveryFourthTick(int32_t tick) { return IsCadenceTick(tick, TicksPerSecond); }
constexpr bool IsEvery240thTick(int32_t tick) { return IsCadenceTick(tick, TicksPerMinute); }
constexpr bool IsEvery2400thTick(int32_t tick) { return IsCadenceTick(tick, TicksPerTenMinutes); }

}  // namespace ostrel
