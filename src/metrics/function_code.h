#pragma once
#include <cstdint>
#include <string_view>

namespace ostrel {

// The one numbering of every `Function` value; all element kinds share it.
enum class FunctionCode : int {
    Text = 0,
    Picture = 1,
    Date = 2,
    Month = 3,
    Week = 4,
    Hour = 5,
    Minute = 6,
    Second = 7,
    AMPM = 8,
    CpuUsage = 9,
    CpuDisable = 10,
    MemoryUsed = 11,
    MemoryFree = 12,
    MemoryTotal = 13,
    MemoryUsedPercent = 14,
    MemoryFreePercent = 15,
    PagefileUsed = 16,
    PagefileFree = 17,
    PagefileTotal = 18,
    PagefileUsedPercent = 19,
    PagefileFreePercent = 20,
    VirtualUsed = 21,
    VirtualFree = 22,
    VirtualTotal = 23,
    VirtualUsedPercent = 24,
    VirtualFreePercent = 25,
    InterfaceNo = 26,
    InterfaceName = 27,
    IpAddr = 28,
    SubnetMask = 29,
    MacAddr = 30,
    NetSpeed = 31,
    NetworkUp = 32,
    NetworkUpMax = 33,
    NetworkUpTotal = 34,
    NetworkDown = 35,
    NetworkDownMax = 36,
    NetworkDownTotal = 37,
    NetworkStatus = 38,
    NetworkDisable = 39,
    Drive = 40,
    VolumeLabel = 41,
    DiskUsed = 42,
    DiskFree = 43,
    DiskTotal = 44,
    DiskUsedPercent = 45,
    DiskFreePercent = 46,
    DiskDisable = 47,
    DiskAccess = 48,
    DiskReadAccess = 49,
    DiskWriteAccess = 50,
    BatteryLife = 51,
    BatteryLifeTime = 52,
    UserName = 53,
    ComputerName = 54,
    SkinChange = 55,
    SkinInfo = 56,
    ClearMaxSpeed = 57,
    Version = 58,
    Minimum = 59,
    Exit = 60,
    // The readings of today's desktops, after the traditional ones.
    Temperature = 61,
    FanSpeed = 62,
    CpuClock = 63,
    LoadAverage1 = 64,
    LoadAverage5 = 65,
    LoadAverage15 = 66,
    Uptime = 67,
    ProcessCount = 68,
    ThreadCount = 69,
    TopCpuProcess = 70,
    TopCpuProcessPercent = 71,
    TopMemoryProcess = 72,
    TopMemoryProcessUsed = 73,
    TopMemoryProcessPercent = 74,
    GpuUsage = 75,
    GpuTemperature = 76,
    GpuMemoryUsed = 77,
    GpuMemoryTotal = 78,
    GpuMemoryUsedPercent = 79,
    WifiName = 80,
    WifiSignal = 81,
    WifiSignalPercent = 82,
    WifiBitRate = 83,
    Ipv6Addr = 84,
    DiskReadRate = 85,
    DiskWriteRate = 86,
};

inline constexpr int kFunctionCount = 87;

// Which element kinds may bind to a function (Scale elements have no `Function`).
enum FunctionUse : uint8_t {
    kUseLabel = 1,
    kUsePicture = 2,
    kUseGraph = 4,
    kUseClock = 8,
    kUseButton = 16,
};

// Label units (`Unit` key).
enum class UnitCode : int {
    None = 0,
    Byte = 1,
    Kbyte = 2,
    Mbyte = 3,
    Gbyte = 4,
    Bps = 5,
    Kbps = 6,
    Mbps = 7,
    Gbps = 8,
    Auto = 9,
};

// Finds the function `name` names, ignoring case, among those the kinds in `use`
// accept: 1 and `code` set, or 0 when the name is unknown or belongs to other kinds.
int FindFunctionCode(std::string_view name, uint8_t use, FunctionCode& code);

// The name as skins write it ("MemoryUsed%"), and the kinds that accept it.
std::string_view FunctionName(FunctionCode code);
uint8_t FunctionUses(FunctionCode code);

}  // namespace ostrel
