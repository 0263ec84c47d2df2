// Today's readings from the store's side: what is sampled when, how sensors,
// processes and disks are followed from one reading to the next, and what a
// label shows of them.
#include "metrics/extra_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fakes/fake_extra_system_info.h"
#include "fakes/fake_system_info.h"
#include "metrics/sensor_sampling.h"
#include "render/label_content.h"
#include "support/fresh_store.h"

namespace ostrel {
namespace {

constexpr uint64_t kSecond = 10000000;  // 100 ns units

struct Fixture {
    std::unique_ptr<MetricStore> store = test::FreshStore();
    test::FakeSystemInfo system;
    test::FakeExtraSystemInfo extra;

    Fixture() {
        system.systemTimes.processorCount = 2;
        system.systemTimes.currentTime = 100 * kSecond;
    }
    // One second: four ticks, the first of which samples.
    void Second() {
        for (int i = 0; i < 4; ++i) SampleExtras(*store, &extra, system, tick++);
        system.systemTimes.currentTime += kSecond;
    }
    std::string Label(FunctionCode f, int selector = 0, std::string format = "") {
        LabelElement label;
        label.function = f;
        label.selector = selector;
        label.format = format.empty() ? (f == FunctionCode::TopCpuProcess ||
                                                 f == FunctionCode::WifiName ||
                                                 f == FunctionCode::Ipv6Addr
                                             ? "{@}"
                                             : "{#.#}")
                                      : format;
        std::string text;
        return MakeLabelText(label, *store, MaxSpeedMode::Auto, text) ? text : "(none)";
    }
    int32_t tick = 0;
};

TEST(ExtraSampling, ReadsOnlyWhatTheSkinShowsOnceASecond) {
    Fixture f;
    f.Second();
    EXPECT_EQ(f.extra.calls, 0);  // a skin that shows none of them asks nothing
    f.store->extras.needs = kNeedLoad;
    f.extra.load = {0.5, 1.0, 1.5, 93784.0, 120, 900};
    f.Second();
    EXPECT_EQ(f.extra.calls, 1);
    EXPECT_EQ(f.Label(FunctionCode::LoadAverage5), "1");
    EXPECT_EQ(f.Label(FunctionCode::ThreadCount, 0, "{#}"), "900");
    EXPECT_EQ(f.Label(FunctionCode::Uptime, 0, "{hh}:{nn}:{ss}"), "26:03:04");
    EXPECT_EQ(f.Label(FunctionCode::CpuClock), "(none)");  // not sampled: no value, not 0
    SampleExtras(*f.store, nullptr, f.system, 0);  // a platform without them
}

TEST(ExtraSampling, SensorsFollowTheirNamesAndTheHottestProcessor) {
    Fixture f;
    f.store->extras.needs = kNeedSensors;
    SetSensorChoices(f.store->extras, {"nvme/Composite", "it87/fan1"});
    f.extra.sensors = {{"coretemp/Core 0", SensorKind::ProcessorTemperature, 48.0},
                       {"coretemp/Core 1", SensorKind::ProcessorTemperature, 55.0},
                       {"acpitz/temp1", SensorKind::OtherTemperature, 70.0}};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::Temperature, 0), "55");  // not the hotter board sensor
    EXPECT_EQ(f.Label(FunctionCode::Temperature, 1), "(none)");
    EXPECT_EQ(f.Label(FunctionCode::FanSpeed, 0), "(none)");
    // The drive's sensor shows up once its driver loads; its history starts then.
    f.extra.sensors.push_back({"nvme/Composite", SensorKind::DriveTemperature, 38.5});
    f.extra.sensors.push_back({"it87/fan1", SensorKind::Fan, 1200.0});
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::Temperature, 1), "38.5");
    EXPECT_EQ(f.Label(FunctionCode::FanSpeed, 2, "{#}"), "1200");
    EXPECT_EQ(f.Label(FunctionCode::FanSpeed, 0, "{#}"), "1200");
    const SensorChoice& drive = f.store->extras.sensors[1];
    EXPECT_TRUE(std::isnan(drive.history[static_cast<size_t>(drive.historyIndex - 1)]));
    EXPECT_EQ(drive.history[static_cast<size_t>(drive.historyIndex)], 38.5);

    // Without any processor sensor the hottest temperature stands in.
    f.extra.sensors = {{"acpitz/temp1", SensorKind::OtherTemperature, 44.0}};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::Temperature, 0), "44");
}

TEST(ExtraSampling, ProcessesRankedByTheirTimeSinceTheLastReading) {
    Fixture f;
    f.store->extras.needs = kNeedProcesses;
    f.store->physicalTotal = 1000.0 * 1024 * 1024;
    auto process = [](int32_t pid, uint64_t start, const char* name, double seconds,
                      uint64_t resident) {
        return ProcessReading{pid, start, name, static_cast<uint64_t>(seconds * kSecond), resident};
    };
    f.extra.processes = {process(10, 1, "editor", 5.0, 300u << 20),
                         process(20, 2, "compiler", 1.0, 100u << 20),
                         process(30, 3, "player", 2.0, 50u << 20)};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcess, 1), "(none)");  // one reading: no share yet
    EXPECT_EQ(f.Label(FunctionCode::TopMemoryProcess, 1, "{@}"), "editor");
    EXPECT_EQ(f.Label(FunctionCode::TopMemoryProcessPercent, 1), "30");

    // A second later: the compiler ran one processor flat out (50 % of two), the
    // player a quarter; the editor exited, and its pid now belongs to a new process
    // whose whole time must not count as used in this second.
    f.extra.processes = {process(10, 9, "shell", 7.0, 10u << 20),
                         process(20, 2, "compiler", 2.0, 100u << 20),
                         process(30, 3, "player", 2.5, 50u << 20)};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcess, 1), "compiler");
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcessPercent, 1), "50");
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcess, 2), "player");
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcessPercent, 2), "25");
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcessPercent, 3), "0");
    EXPECT_EQ(f.Label(FunctionCode::TopCpuProcess, 4), "(none)");
    EXPECT_EQ(f.Label(FunctionCode::TopMemoryProcess, 1, "{@}"), "compiler");
}

TEST(ExtraSampling, DiskRatesStartAgainWhenACounterGoesBack) {
    Fixture f;
    f.store->extras.needs = kNeedDisks;
    f.extra.disks = {{"sda", 1000, 0}, {"nvme0n1", 0, 0}};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::DiskReadRate, 1), "(none)");
    f.extra.disks = {{"sda", 1000 + 4096, 2048}, {"nvme0n1", 0, 0}};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::DiskReadRate, 1, "{#}"), "4096");
    EXPECT_EQ(f.Label(FunctionCode::DiskWriteRate, 1, "{#}"), "2048");
    EXPECT_EQ(f.Label(FunctionCode::DiskReadRate, 2, "{#}"), "0");
    // The device was removed and came back with fresh counters: no giant rate.
    f.extra.disks = {{"sda", 10, 10}, {"nvme0n1", 0, 0}};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::DiskReadRate, 1), "(none)");
    f.extra.disks = {{"sda", 20, 10}, {"nvme0n1", 0, 0}};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::DiskReadRate, 1, "{#}"), "10");
}

TEST(ExtraSampling, GpuWifiAndAbsentValues) {
    Fixture f;
    f.store->extras.needs = kNeedGpus | kNeedWifi | kNeedClocks;
    const double nan = std::nan("");
    f.extra.gpus = {{37.0, 48.0, 1024.0 * 1024 * 1024, 8.0 * 1024 * 1024 * 1024},
                    {nan, 40.0, nan, nan}};
    f.extra.wifi = {{2, "", -70.0, nan}, {3, "Home", -56.0, 866.7e6}};
    f.extra.clocks = {3400.0, 800.0};
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::GpuUsage, 1), "37");
    EXPECT_EQ(f.Label(FunctionCode::GpuMemoryUsedPercent, 1), "12.5");
    EXPECT_EQ(f.Label(FunctionCode::GpuUsage, 2), "(none)");
    EXPECT_EQ(f.Label(FunctionCode::GpuTemperature, 2), "40");
    EXPECT_EQ(f.Label(FunctionCode::GpuUsage, 3), "(none)");
    EXPECT_EQ(f.Label(FunctionCode::WifiName), "Home");  // the interface with a network
    EXPECT_EQ(f.Label(FunctionCode::WifiSignalPercent, 0, "{#}"), "88");
    EXPECT_EQ(f.Label(FunctionCode::CpuClock, -1, "{#}"), "2100");
    EXPECT_EQ(f.Label(FunctionCode::CpuClock, 2, "{#}"), "800");
    EXPECT_EQ(f.Label(FunctionCode::CpuClock, 3, "{#}"), "(none)");
    f.extra.result = 0;
    f.Second();
    EXPECT_EQ(f.Label(FunctionCode::GpuUsage, 1), "(none)");
    EXPECT_EQ(f.Label(FunctionCode::WifiSignal), "(none)");
    EXPECT_EQ(f.Label(FunctionCode::CpuClock), "(none)");
}

TEST(ExtraSampling, WifiSignalPercentScale) {
    EXPECT_EQ(WifiSignalPercent(-100.0), 0.0);
    EXPECT_EQ(WifiSignalPercent(-75.0), 50.0);
    EXPECT_EQ(WifiSignalPercent(-30.0), 100.0);
    EXPECT_TRUE(std::isnan(WifiSignalPercent(std::nan(""))));
}

}  // namespace
}  // namespace ostrel
