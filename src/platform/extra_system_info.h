#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

// What a sensor measures: temperatures in degrees Celsius, fans in turns per minute.
enum class SensorKind : uint8_t {
    ProcessorTemperature,
    DriveTemperature,
    GpuTemperature,
    OtherTemperature,
    Fan,
};

struct SensorReading {
    std::string name;  // "chip/label", the same on every boot of the machine
    SensorKind kind = SensorKind::OtherTemperature;
    double value = 0.0;
};

struct LoadReading {
    double load1 = 0.0;
    double load5 = 0.0;
    double load15 = 0.0;
    double uptimeSeconds = 0.0;
    uint32_t processes = 0;
    uint32_t threads = 0;
};

// One process as the system lists it. A process is the same one while its id
// and its start time stay the same; ids are reused.
struct ProcessReading {
    int32_t pid = 0;
    uint64_t startTime = 0;     // in whatever unit the system counts, only compared
    std::string name;
    uint64_t cpuTime100ns = 0;  // user and system time together
    uint64_t residentBytes = 0;
};

// A value the driver does not give is not a number.
struct GpuReading {
    double busyPercent = 0.0;
    double temperature = 0.0;
    double memoryUsed = 0.0;   // bytes
    double memoryTotal = 0.0;  // bytes
};

struct WifiReading {
    uint32_t ifIndex = 0;
    std::string ssid;          // UTF-8 as far as the network's name is; empty when not known
    double signalDbm = 0.0;    // not a number when not known
    double bitRate = 0.0;      // bit/s, not a number when not known
};

struct Ipv6AddressRow {
    uint32_t ifIndex = 0;
    std::string text;  // the global-scope address in its short form
};

struct DiskCounterReading {
    std::string device;  // the whole disk's name ("sda", "nvme0n1")
    uint64_t readBytes = 0;
    uint64_t writeBytes = 0;
};

// The readings that today's monitors show beyond the traditional system
// queries. Each query fills its list afresh and returns 1, or 0 when the system
// gives nothing of the kind (the values then show as no value). Lists are
// reused between calls, so steady sampling does not allocate.
class ExtraSystemInfo {
public:
    virtual ~ExtraSystemInfo() = default;
    virtual int QuerySensors(std::vector<SensorReading>& out) = 0;
    // The current clock of every processor, in MHz, in processor order.
    virtual int QueryProcessorClocks(std::vector<double>& mhz) = 0;
    virtual int QueryLoad(LoadReading& out) = 0;
    virtual int QueryProcesses(std::vector<ProcessReading>& out) = 0;
    virtual int QueryGpus(std::vector<GpuReading>& out) = 0;
    virtual int QueryWifi(std::vector<WifiReading>& out) = 0;
    virtual int QueryIpv6Addresses(std::vector<Ipv6AddressRow>& out) = 0;
    virtual int QueryDiskCounters(std::vector<DiskCounterReading>& out) = 0;
};

}  // namespace ostrel
