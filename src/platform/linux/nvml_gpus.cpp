#include "platform/linux/nvml_gpus.h"

#include <dlfcn.h>

#include <limits>
#include <utility>

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The few declarations of NVML's C interface (nvml.h, "NVML API Reference")
// that the readings need; the library keeps them stable across versions.
using NvmlReturn = int;
constexpr NvmlReturn kNvmlSuccess = 0;
constexpr int kNvmlTemperatureGpu = 0;
using NvmlDevice = struct NvmlDeviceOpaque*;
struct NvmlUtilization {
    unsigned int gpu;     // percent of the last sample period a kernel ran
    unsigned int memory;  // percent of it the memory was read or written
};
struct NvmlMemory {
    unsigned long long total;
    unsigned long long free;
    unsigned long long used;
};

using InitFn = NvmlReturn (*)();
using ShutdownFn = NvmlReturn (*)();
using CountFn = NvmlReturn (*)(unsigned int*);
using HandleFn = NvmlReturn (*)(unsigned int, NvmlDevice*);
using UtilizationFn = NvmlReturn (*)(NvmlDevice, NvmlUtilization*);
using TemperatureFn = NvmlReturn (*)(NvmlDevice, int, unsigned int*);
using MemoryFn = NvmlReturn (*)(NvmlDevice, NvmlMemory*);

template <typename T>
bool Bind(void* handle, const char* name, T& out) {
    out = reinterpret_cast<T>(dlsym(handle, name));
    return out != nullptr;
}

}  // namespace

struct NvmlGpuReader::Library {
    void* handle = nullptr;
    ShutdownFn shutdown = nullptr;
    CountFn count = nullptr;
    HandleFn device = nullptr;
    UtilizationFn utilization = nullptr;
    TemperatureFn temperature = nullptr;
    MemoryFn memory = nullptr;
};

NvmlGpuReader::NvmlGpuReader(std::string library) : file_(std::move(library)) {}

NvmlGpuReader::~NvmlGpuReader() {
    if (library_ == nullptr) return;
    library_->shutdown();
    dlclose(library_->handle);
}

// Once: a machine without the library does not look for it every second, and
// one whose driver refuses to start (no card, a driver of another version)
// is not asked again either.
bool NvmlGpuReader::Open() {
    if (tried_) return library_ != nullptr;
    tried_ = true;
    if (file_.empty()) return false;
    void* handle = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return false;
    Library lib;
    lib.handle = handle;
    InitFn init = nullptr;
    const bool bound = Bind(handle, "nvmlInit_v2", init) &&
                       Bind(handle, "nvmlShutdown", lib.shutdown) &&
                       Bind(handle, "nvmlDeviceGetCount_v2", lib.count) &&
                       Bind(handle, "nvmlDeviceGetHandleByIndex_v2", lib.device) &&
                       Bind(handle, "nvmlDeviceGetUtilizationRates", lib.utilization) &&
                       Bind(handle, "nvmlDeviceGetTemperature", lib.temperature) &&
                       Bind(handle, "nvmlDeviceGetMemoryInfo", lib.memory);
    if (!bound || init() != kNvmlSuccess) {
        dlclose(handle);
        return false;
    }
    library_ = std::make_unique<Library>(lib);
    return true;
}

int NvmlGpuReader::Append(std::vector<GpuReading>& out) {
    if (!Open()) return 0;
    unsigned int count = 0;
    if (library_->count(&count) != kNvmlSuccess) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        NvmlDevice device = nullptr;
        if (library_->device(i, &device) != kNvmlSuccess) continue;
        GpuReading r{kNoValue, kNoValue, kNoValue, kNoValue};
        NvmlUtilization use{};
        if (library_->utilization(device, &use) == kNvmlSuccess) r.busyPercent = use.gpu;
        unsigned int degrees = 0;
        if (library_->temperature(device, kNvmlTemperatureGpu, &degrees) == kNvmlSuccess) {
            r.temperature = degrees;
        }
        NvmlMemory memory{};
        if (library_->memory(device, &memory) == kNvmlSuccess) {
            r.memoryUsed = static_cast<double>(memory.used);
            r.memoryTotal = static_cast<double>(memory.total);
        }
        out.push_back(r);
    }
    return 1;
}

}  // namespace ostrel
