// One sampling tick with all six samplers, against this machine and against
// the fixture trees, and one with the samplers the Default skin needs, back to
// back and 250 ms apart. Besides the time per tick it reports the median tick and
// the heap allocations per tick once the buffers have grown (expected: 0).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "metrics/metric_store.h"
#include "metrics/network_interfaces.h"
#include "metrics/performance_counters.h"
#include "platform/linux/linux_system_info.h"
#include "shell/tick_driver.h"

#include "allocation_counter.h"

namespace ostrel {
namespace {

class NoFrames : public TickHooks {
public:
    void ComposeFrame(ComposeMode) override {}
    int UpdateButtonStates() override { return 0; }
};

std::string Fixture(const char* name) {
    std::string file = __FILE__;
    return file.substr(0, file.rfind('/')) + "/../tests/fixtures/" + name;
}

// With `spacing`, the ticks come that far apart as in the running program,
// which then finds its caches cold and the processor woken from idle.
void RunTicks(benchmark::State& state, LinuxSystemInfo& system,
              SamplerSet samplers = kAllSamplers,
              std::chrono::milliseconds spacing = std::chrono::milliseconds(0)) {
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    for (DriveSlot& drive : store->drives) drive.selected = 1;
    InterfaceTables tables;
    TickState tick;
    tick.RedrawCycle = 0;
    AppSettings settings;
    NoFrames frames;
    InitPerformanceCounters(*store, system);
    const SamplingContext sampling{*store, tables, system, samplers};
    // Grow every buffer: one full round of the 4-tick cadence and then some.
    for (int k = 0; k < 8; ++k) OnSamplingTick(tick, settings, 2, sampling, frames);

    std::vector<double> micros;
    micros.reserve(1 << 20);
    long ticks = 0;
    ResetAllocationCount();
    for (auto _ : state) {
        if (spacing.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(spacing);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        StartCountingAllocations();
        OnSamplingTick(tick, settings, 2, sampling, frames);
        StopCountingAllocations();
        const auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        ++ticks;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
    state.counters["allocs_per_tick"] = CountedAllocationsPer(ticks);
    ClosePerformanceCounters(*store, system);
}

void BM_SamplingTickThisMachine(benchmark::State& state) {
    LinuxSystemInfo system;
    RunTicks(state, system);
}
BENCHMARK(BM_SamplingTickThisMachine)->Unit(benchmark::kMicrosecond);

// The samplers a tick runs for the Default skin (what SamplersShownBy gives
// for it): everything but the disk transfer rates.
constexpr SamplerSet kDefaultSkinSamplers = kSamplerCpu | kSamplerProcessors | kSamplerMemory |
                                            kSamplerInterfaces | kSamplerDrives | kSamplerBattery;

void BM_SamplingTickDefaultSkin(benchmark::State& state) {
    LinuxSystemInfo system;
    RunTicks(state, system, kDefaultSkinSamplers);
}
BENCHMARK(BM_SamplingTickDefaultSkin)->Unit(benchmark::kMicrosecond);

// The same ticks 250 ms apart, as the running monitor takes them: its own
// report (--verbose) compares with this figure rather than the one above.
void BM_SamplingTickDefaultSkinSpaced(benchmark::State& state) {
    LinuxSystemInfo system;
    RunTicks(state, system, kDefaultSkinSamplers, std::chrono::milliseconds(250));
}
BENCHMARK(BM_SamplingTickDefaultSkinSpaced)->Unit(benchmark::kMicrosecond)->Iterations(40);

// The kernel's share of a tick: one read of a /proc file the tick reads,
// back to back and 250 ms apart.
void ReadProcFile(benchmark::State& state, const char* path, std::chrono::milliseconds spacing) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        state.SkipWithError("the file cannot be opened");
        return;
    }
    char text[16384];
    for (auto _ : state) {
        if (spacing.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(spacing);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(pread(file, text, sizeof text, 0));
    }
    close(file);
}
void BM_ReadProcStat(benchmark::State& state) {
    ReadProcFile(state, "/proc/stat", std::chrono::milliseconds(0));
}
void BM_ReadProcStatSpaced(benchmark::State& state) {
    ReadProcFile(state, "/proc/stat", std::chrono::milliseconds(250));
}
void BM_ReadProcMeminfo(benchmark::State& state) {
    ReadProcFile(state, "/proc/meminfo", std::chrono::milliseconds(0));
}
void BM_ReadProcMeminfoSpaced(benchmark::State& state) {
    ReadProcFile(state, "/proc/meminfo", std::chrono::milliseconds(250));
}
BENCHMARK(BM_ReadProcStat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadProcStatSpaced)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_ReadProcMeminfo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadProcMeminfoSpaced)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_SamplingTickFixture(benchmark::State& state) {
    // This machine's capture; its addresses as the netlink dump gave them.
    LinuxSystemInfo system(Fixture("this-machine"));
    system.SetAddressSource([](std::vector<IpAddressRow>& rows) {
        rows.clear();
        rows.push_back({0x0100007F, 1, 0x000000FF});
        rows.push_back({0x020200C0, 4, 0x00FFFFFF});
        return 1;
    });
    RunTicks(state, system);
}
BENCHMARK(BM_SamplingTickFixture)->Unit(benchmark::kMicrosecond);

// A large machine: the captured tree with the 64-processor /proc/stat and 64
// interfaces (a third of them tunnels without a hardware address), each with
// an IPv4 address. A fixture tree is read whole on every tick (no link
// notifications tell it what stayed), so this is the heavy case.
std::string MakeLargeMachineTree() {
    namespace fs = std::filesystem;
    char folder[] = "/tmp/ostrel-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) return {};
    const fs::path root = folder;
    fs::copy(Fixture("this-machine"), root,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::copy_file(Fixture("cpu-64/proc/stat"), root / "proc/stat",
                  fs::copy_options::overwrite_existing);
    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text << "\n";
    };
    for (int k = 0; k < 64; ++k) {
        const fs::path net = root / "sys/class/net" / ("bench" + std::to_string(k));
        const bool tunnel = k % 3 == 2;
        char mac[32];
        std::snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", k / 256, k % 256);
        write(net / "ifindex", std::to_string(10 + k));
        write(net / "type", tunnel ? "65534" : "1");
        write(net / "address", tunnel ? "" : mac);
        write(net / "flags", tunnel ? "0x1091" : "0x1003");
        write(net / "operstate", tunnel ? "unknown" : "up");
        write(net / "speed", tunnel ? "-1" : "10000");
        write(net / "statistics/tx_bytes", std::to_string(1'000'000'000ull * k));
        write(net / "statistics/rx_bytes", std::to_string(7'000'000'000ull * k));
    }
    return root.string();
}

void BM_SamplingTickLargeMachine(benchmark::State& state) {
    const std::string root = MakeLargeMachineTree();
    if (root.empty()) {
        state.SkipWithError("cannot make the fixture tree");
        return;
    }
    {
        LinuxSystemInfo system(root);
        system.SetAddressSource([](std::vector<IpAddressRow>& rows) {
            rows.clear();
            rows.push_back({0x0100007F, 1, 0x000000FF});
            for (uint32_t k = 0; k < 64; ++k) {
                rows.push_back({0x0000000A | ((k + 1) << 24), 10 + k, 0x00FFFFFF});
            }
            return 1;
        });
        RunTicks(state, system);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SamplingTickLargeMachine)->Unit(benchmark::kMicrosecond);

// The same machine as the running system sees it: the process moves into a
// network and mount namespace of its own with 32 veth pairs (64 real
// interfaces, each with an address) and the 64-processor /proc/stat mounted
// over the real one, so the interface reader follows link notifications and
// reads the kernel's own counters. Needs root; it runs last, as the process
// stays in the namespace.
std::string EnterLargeMachine() {
    if (geteuid() != 0) return "needs root to make a network namespace";
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) return "unshare failed";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("sysfs", "/sys", "sysfs", 0, nullptr) != 0) {
        return "cannot mount a sysfs of the namespace";
    }
    const std::string stat = Fixture("cpu-64/proc/stat");
    if (mount(stat.c_str(), "/proc/stat", nullptr, MS_BIND, nullptr) != 0) {
        return "cannot mount the 64-processor /proc/stat";
    }
    std::string script = "ip link set lo up";
    for (int k = 0; k < 32; ++k) {
        const std::string a = "bench" + std::to_string(2 * k), b = "bench" + std::to_string(2 * k + 1);
        script += " && ip link add " + a + " type veth peer name " + b + " && ip addr add 10." +
                  std::to_string(k) + ".0.1/24 dev " + a + " && ip addr add 10." +
                  std::to_string(k) + ".0.2/24 dev " + b + " && ip link set " + a +
                  " up && ip link set " + b + " up";
    }
    if (std::system(script.c_str()) != 0) return "ip could not make the veth pairs";
    return {};
}

void BM_SamplingTickLargeMachineLive(benchmark::State& state) {
    static const std::string refused = EnterLargeMachine();
    if (!refused.empty()) {
        state.SkipWithError(refused.c_str());
        return;
    }
    LinuxSystemInfo system;
    RunTicks(state, system);
}
BENCHMARK(BM_SamplingTickLargeMachineLive)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
