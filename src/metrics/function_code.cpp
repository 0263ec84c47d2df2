/*
 * Maps the function names written in skins to their codes and back, and records which element
 * kinds accept each one. One constant table serves all three lookups: FindFunctionCode searches it
 * by name and kind, while FunctionName and FunctionUses index it directly by code. The row
 * position is the code, so the rows must stay in the order of the FunctionCode enumerators.
 */
#include "metrics/function_code.h"

#include <array>

namespace ostrel {
namespace {

// `uses` is a set of FunctionUse bits joined with OR. A row with no bits set can never be found by
// name.
struct FunctionEntry {
    std::string_view name;
    uint8_t uses;
};

// Each alias is a single bit, so kinds combine in a row: Hour has P | C, which is 2 + 8 = 10, and
// is found for pictures and clocks but not for labels.
constexpr uint8_t L = kUseLabel;
constexpr uint8_t P = kUsePicture;
constexpr uint8_t G = kUseGraph;
constexpr uint8_t C = kUseClock;
constexpr uint8_t B = kUseButton;

// Indexed by the code.
constexpr std::array<FunctionEntry, kFunctionCount> kFunctions = {{
    {"Text", L},
    {"Picture", P},
    {"Date", L},
    {"Month", P},
    {"Week", P},
    {"Hour", P | C},
    {"Minute", C},
    {"Second", C},
    {"AMPM", P},
    {"CpuUsage", L | P | G},
    {"CpuDisable", P},
    {"MemoryUsed", L},
    {"MemoryFree", L},
    {"MemoryTotal", L},
    {"MemoryUsed%", L | P | G},
    {"MemoryFree%", L | P | G},
    {"PagefileUsed", L},
    {"PagefileFree", L},
    {"PagefileTotal", L},
    {"PagefileUsed%", L | P | G},
    {"PagefileFree%", L | P | G},
    {"VirtualUsed", L},
    {"VirtualFree", L},
    {"VirtualTotal", L},
    {"VirtualUsed%", L | P | G},
    {"VirtualFree%", L | P | G},
    {"InterfaceNo", L},
    {"InterfaceName", L},
    {"IpAddr", L},
    {"SubnetMask", L},
    {"MacAddr", L},
    {"NetSpeed", L},
    {"NetworkUp", L | P | G},
    {"NetworkUpMax", L},
    {"NetworkUpTotal", L},
    {"NetworkDown", L | P | G},
    {"NetworkDownMax", L},
    {"NetworkDownTotal", L},
    {"NetworkStatus", P},
    {"NetworkDisable", P},
    {"Drive", L | P},
    {"VolumeLabel", L},
    {"DiskUsed", L},
    {"DiskFree", L},
    {"DiskTotal", L},
    {"DiskUsed%", L | P | G},
    {"DiskFree%", L | P | G},
    {"DiskDisable", P},
    {"DiskAccess", P},
    {"DiskReadAccess", P},
    {"DiskWriteAccess", P},
    {"BatteryLife", L | P | G},
    {"BatteryLifeTime", L},
    {"UserName", L},
    {"ComputerName", L},
    {"SkinChange", B},
    {"SkinInfo", B},
    {"ClearMaxSpeed", B},
    {"Version", B},
    {"Minimum", B},
    {"Exit", B},
    {"Temperature", L | P | G},
    {"FanSpeed", L},
    {"CpuClock", L},
    {"LoadAverage1", L},
    {"LoadAverage5", L},
    {"LoadAverage15", L},
    {"Uptime", L},
    {"ProcessCount", L},
    {"ThreadCount", L},
    {"TopCpuProcess", L},
    {"TopCpuProcess%", L},
    {"TopMemoryProcess", L},
    {"TopMemoryProcessUsed", L},
    {"TopMemoryProcess%", L},
    {"GpuUsage", L | P | G},
    {"GpuTemperature", L},
    {"GpuMemoryUsed", L},
    {"GpuMemoryTotal", L},
    {"GpuMemoryUsed%", L},
    {"WifiName", L},
    {"WifiSignal", L},
    {"WifiSignal%", L | P | G},
    {"WifiBitRate", L},
    {"Ipv6Addr", L},
    {"DiskReadRate", L | P | G},
    {"DiskWriteRate", L | P | G},
}};

// Folds A to Z only and ignores the locale, so bytes of multibyte characters compare unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths make b[i] valid in the loop, and they keep "MemoryUsed" apart from
    // "MemoryUsed%".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

int FindFunctionCode(std::string_view name, uint8_t use, FunctionCode& code) {
    for (size_t i = 0; i < kFunctions.size(); ++i) {
        // One shared bit is enough, so `use` may name several kinds at once. When no row passes,
        // `code` keeps the value the caller gave it.
        if ((kFunctions[i].uses & use) == 0 || !EqualsIgnoringCase(kFunctions[i].name, name)) {
            continue;
        }
        code = static_cast<FunctionCode>(i);
        return 1;
    }
    return 0;
}

std::string_view FunctionName(FunctionCode code) {
    const auto i = static_cast<size_t>(code);
    // A negative code turns into a huge size_t, so this one comparison rejects codes on both sides
    // of the table.
    return i < kFunctions.size() ? kFunctions[i].name : std::string_view();
}

uint8_t FunctionUses(FunctionCode code) {
    const auto i = static_cast<size_t>(code);
    // An unknown code yields 0, which shares no bit with any kind.
    return i < kFunctions.size() ? kFunctions[i].uses : 0;
}

}  // namespace ostrel
