// A stand-in for NVIDIA's management library with two cards: the first
// answers everything, the second has no load or memory figures. Its start
// fails while OSTREL_NVML_STAND_IN_FAIL is set.
#include <cstdlib>

namespace {

struct Card {
    int index;
};
Card g_cards[2] = {{0}, {1}};

constexpr int kSuccess = 0;
constexpr int kNotSupported = 3;
constexpr int kInvalidArgument = 2;
constexpr int kUninitialised = 1;
bool g_running = false;

}  // namespace

extern "C" {

struct StandInMemory {
    unsigned long long total;
    unsigned long long free;
    unsigned long long used;
};
struct StandInUtilization {
    unsigned int gpu;
    unsigned int memory;
};

int nvmlInit_v2() {
    if (std::getenv("OSTREL_NVML_STAND_IN_FAIL") != nullptr) return 9;  // driver not loaded
    g_running = true;
    return kSuccess;
}

int nvmlShutdown() {
    g_running = false;
    return kSuccess;
}

int nvmlDeviceGetCount_v2(unsigned int* count) {
    if (!g_running) return kUninitialised;
    *count = 2;
    return kSuccess;
}

int nvmlDeviceGetHandleByIndex_v2(unsigned int index, Card** device) {
    if (index > 1) return kInvalidArgument;
    *device = &g_cards[index];
    return kSuccess;
}

int nvmlDeviceGetUtilizationRates(Card* device, StandInUtilization* use) {
    if (device->index == 1) return kNotSupported;
    *use = {42, 7};
    return kSuccess;
}

int nvmlDeviceGetTemperature(Card* device, int sensor, unsigned int* degrees) {
    if (sensor != 0) return kInvalidArgument;
    *degrees = device->index == 0 ? 61 : 55;
    return kSuccess;
}

int nvmlDeviceGetMemoryInfo(Card* device, StandInMemory* memory) {
    if (device->index == 1) return kNotSupported;
    *memory = {8ull << 30, 6ull << 30, 2ull << 30};
    return kSuccess;
}

}  // extern "C"
