// The kernel readers behind today's readings, on small trees laid out as the
// kernel documents them (hwmon sysfs-interface, cpufreq, amdgpu, proc(5)).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/linux/linux_extra_system_info.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// One file of a fake tree. The path has no leading slash because it is taken relative to the
// temporary folder that stands in for the root. Both pointers refer to string literals in the
// calls below, so nothing is owned here.
struct File {
    const char* path;
    const char* text;
};

// Can be called again on the same folder to add files between two reads, which is how a driver
// that loads later is imitated.
void WriteTree(const TempDir& dir, std::initializer_list<File> files) {
    for (const File& f : files) dir.write(f.path, f.text);
}

// Gives the first match, or null if the name is absent, so callers check before they dereference.
// The pointer goes into the vector and is good until the next read changes it.
const SensorReading* Find(const std::vector<SensorReading>& readings, const std::string& name) {
    for (const SensorReading& r : readings) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

TEST(HwmonSensors, NamesEachSensorByChipAndLabelAndTellsItsKind) {
    TempDir dir;
    // Temperatures are in thousandths of a degree and may be negative: 38850 becomes 38.85 and
    // -2000 becomes -2. Fan speeds are plain revolutions per minute, so 1190 stays as it is. A
    // sensor without a label file goes by the stem of its input file, as fan2 and temp7 do.
    WriteTree(dir, {
                       {"sys/class/hwmon/hwmon0/name", "coretemp\n"},
                       {"sys/class/hwmon/hwmon0/temp1_input", "45000\n"},
                       {"sys/class/hwmon/hwmon0/temp1_label", "Package id 0\n"},
                       {"sys/class/hwmon/hwmon0/temp2_input", "41500\n"},
                       {"sys/class/hwmon/hwmon0/temp2_label", "Core 0\n"},
                       {"sys/class/hwmon/hwmon0/temp2_max", "100000\n"},
                       {"sys/class/hwmon/hwmon1/name", "nvme\n"},
                       {"sys/class/hwmon/hwmon1/temp1_input", "38850\n"},
                       {"sys/class/hwmon/hwmon1/temp1_label", "Composite\n"},
                       {"sys/class/hwmon/hwmon2/name", "nct6775\n"},
                       {"sys/class/hwmon/hwmon2/fan2_input", "1190\n"},
                       {"sys/class/hwmon/hwmon2/temp7_input", "-2000\n"},
                       {"sys/class/hwmon/hwmon10/name", "nvme\n"},
                       {"sys/class/hwmon/hwmon10/temp1_input", "33000\n"},
                       {"sys/class/hwmon/hwmon10/temp1_label", "Composite\n"},
                   });
    HwmonSensorReader reader(dir.path());
    std::vector<SensorReading> readings;
    ASSERT_EQ(reader.Read(readings), 1);
    const struct {
        const char* name;
        SensorKind kind;
        double value;
    } expected[] = {
        {"coretemp/Package id 0", SensorKind::ProcessorTemperature, 45.0},
        {"coretemp/Core 0", SensorKind::ProcessorTemperature, 41.5},
        {"nvme/Composite", SensorKind::DriveTemperature, 38.85},
        {"nct6775/fan2", SensorKind::Fan, 1190.0},
        {"nct6775/temp7", SensorKind::OtherTemperature, -2.0},
        // hwmon10 comes after hwmon2, and the second nvme chip is told apart.
        {"nvme#2/Composite", SensorKind::DriveTemperature, 33.0},
    };
    // temp2_max is a limit and must not turn up as a reading. With the counts equal and the
    // expected names distinct, finding each name below also rules out extras.
    ASSERT_EQ(readings.size(), std::size(expected));
    for (const auto& e : expected) {
        const SensorReading* r = Find(readings, e.name);
        ASSERT_NE(r, nullptr) << e.name;
        EXPECT_EQ(r->kind, e.kind) << e.name;
        EXPECT_DOUBLE_EQ(r->value, e.value) << e.name;
    }
}

TEST(HwmonSensors, FallsBackToThermalZonesAndFindsSensorsThatAppearLater) {
    TempDir dir;
    // No hwmon folder exists yet, so the temperature has to come from the thermal zone. The
    // cooling device has a type file too, but it is not a zone and must add no reading.
    WriteTree(dir, {{"sys/class/thermal/thermal_zone0/type", "x86_pkg_temp\n"},
                    {"sys/class/thermal/thermal_zone0/temp", "52000\n"},
                    {"sys/class/thermal/cooling_device0/type", "Processor\n"}});
    HwmonSensorReader reader(dir.path());
    std::vector<SensorReading> readings;
    ASSERT_EQ(reader.Read(readings), 1);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].name, "thermal/x86_pkg_temp");
    EXPECT_EQ(readings[0].kind, SensorKind::ProcessorTemperature);

    // A driver loaded later: found within the reads between folder scans.
    WriteTree(dir, {{"sys/class/hwmon/hwmon0/name", "k10temp\n"},
                    {"sys/class/hwmon/hwmon0/temp1_input", "61250\n"},
                    {"sys/class/hwmon/hwmon0/temp1_label", "Tctl\n"}});
    bool found = false;
    // New folders are noticed on some reads and not on others, so one read would prove nothing.
    // The bound of 100 turns a sensor that is never found into a failure instead of an endless
    // loop.
    for (int i = 0; i < 100 && !found; ++i) {
        reader.Read(readings);
        found = Find(readings, "k10temp/Tctl") != nullptr;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(Find(readings, "thermal/x86_pkg_temp"), nullptr);  // hwmon has temperatures now
}

TEST(ProcReaders, LoadUptimeAndProcesses) {
    TempDir dir;
    // In loadavg the part after the slash, 1234, is the thread count. The process count is not in
    // that file: it is the number of folders with numeric names, here 1 and 4242, while self and
    // net do not count.
    WriteTree(dir, {{"proc/loadavg", "0.52 1.25 2.00 3/1234 56789\n"},
                    {"proc/uptime", "93784.25 301234.50\n"},
                    {"proc/1/stat", "1 (systemd) S 0 1 1 0 -1 4194560 1 2 3 4 150 50 0 0 20 0 "
                                    "1 0 5 100000 300 18446744073709551615\n"},
                    // A name with a space and a parenthesis of its own.
                    {"proc/4242/stat", "4242 (Web (Content) x) R 1 4242 4242 0 -1 0 0 0 0 0 "
                                       "900 100 0 0 20 0 30 0 777 200000 5000 0\n"},
                    {"proc/self/stat", "not a process folder\n"},
                    {"proc/net/dev", ""}});
    ProcLoadReader load(dir.path());
    LoadReading reading;
    ASSERT_EQ(load.Read(reading), 1);
    EXPECT_DOUBLE_EQ(reading.load1, 0.52);
    EXPECT_DOUBLE_EQ(reading.load15, 2.0);
    EXPECT_EQ(reading.threads, 1234u);
    EXPECT_EQ(reading.processes, 2u);
    EXPECT_DOUBLE_EQ(reading.uptimeSeconds, 93784.25);

    // The two numbers are clock ticks per second and bytes per page. They are passed in so that
    // the results do not depend on the machine running the test.
    ProcProcessReader processes(dir.path(), 100, 4096);
    std::vector<ProcessReading> list;
    ASSERT_EQ(processes.Read(list), 1);
    ASSERT_EQ(list.size(), 2u);
    // Folder order is not fixed, so the process is picked by its id. The size check above makes
    // both indexes valid.
    const ProcessReading& web = list[0].pid == 4242 ? list[0] : list[1];
    // The name runs from the first opening parenthesis to the last closing one. Stopping at the
    // first closing one would cut it to "Web (Content" and shift the numeric fields after it.
    EXPECT_EQ(web.name, "Web (Content) x");
    EXPECT_EQ(web.cpuTime100ns, 1000u * 100000u);  // 1000 ticks of 10 ms
    EXPECT_EQ(web.startTime, 777u);
    EXPECT_EQ(web.residentBytes, 5000u * 4096u);

    ProcStatFields fields;
    // The first line ends before the processor times and the second has no name from which to
    // count fields. Both must be refused as a whole, not returned half filled.
    EXPECT_FALSE(ParseProcPidStat("12 (short) S 1 2", fields));
    EXPECT_FALSE(ParseProcPidStat("no parentheses at all", fields));
}

// The files as this project's build machine wrote them (see the tree's NOTE).
TEST(ProcReaders, ReadTheCapturedFilesOfAMachine) {
    const std::string root = FixturePath("this-machine");
    LoadReading reading;
    ASSERT_EQ(ProcLoadReader(root).Read(reading), 1);
    EXPECT_DOUBLE_EQ(reading.load1, 5.29);
    EXPECT_DOUBLE_EQ(reading.load5, 8.53);
    EXPECT_DOUBLE_EQ(reading.load15, 8.05);
    EXPECT_EQ(reading.threads, 273u);
    EXPECT_EQ(reading.processes, 1u);
    EXPECT_DOUBLE_EQ(reading.uptimeSeconds, 16508.88);

    std::vector<ProcessReading> list;
    ASSERT_EQ(ProcProcessReader(root, 100, 4096).Read(list), 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].pid, 1);
    EXPECT_EQ(list[0].name, "process_api");
    // 3068 ticks make 306,800,000 units of 100 ns, or 30.68 seconds.
    EXPECT_EQ(list[0].cpuTime100ns, (1076u + 1992u) * 100000u);  // utime + stime, 10 ms ticks
    EXPECT_EQ(list[0].startTime, 14u);
    EXPECT_EQ(list[0].residentBytes, 3054u * 4096u);

    // Loopback and link-local are not global; the unique local address is.
    std::vector<Ipv6AddressRow> ipv6;
    ASSERT_EQ(LinuxExtraSystemInfo(root).QueryIpv6Addresses(ipv6), 1);
    ASSERT_EQ(ipv6.size(), 1u);
    EXPECT_EQ(ipv6[0].ifIndex, 4u);
    EXPECT_EQ(ipv6[0].text, "fd00::2");
}

TEST(DeviceReaders, ClocksGpusWirelessAndIpv6) {
    TempDir dir;
    WriteTree(dir, {
                       {"sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3400000\n"},
                       {"sys/devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "800000\n"},
                       {"sys/class/drm/card0/device/gpu_busy_percent", "37\n"},
                       {"sys/class/drm/card0/device/mem_info_vram_used", "1073741824\n"},
                       {"sys/class/drm/card0/device/mem_info_vram_total", "8589934592\n"},
                       {"sys/class/drm/card0/device/hwmon/hwmon5/temp1_input", "48000\n"},
                       {"sys/class/drm/card0-DP-1/status", "connected\n"},
                       {"sys/class/drm/card1/device/vendor", "0x8086\n"},
                       {"proc/net/wireless",
                        "Inter-| sta-|   Quality        |   Discarded packets\n"
                        " face | tus | link level noise |  nwid  crypt   frag\n"
                        "wlp2s0: 0000   54.  -56.  -256        0      0      0\n"},
                       {"sys/class/net/wlp2s0/ifindex", "3\n"},
                       {"proc/net/if_inet6",
                        "fe80000000000000021122fffe334455 03 40 20 80 wlp2s0\n"
                        "20010db8000000000000000000000001 03 40 00 00 wlp2s0\n"
                        "20010db8000000000000000000000002 03 40 00 00 wlp2s0\n"
                        "00000000000000000000000000000001 01 80 10 80 lo\n"},
                   });
    LinuxExtraSystemInfo extra(dir.path());
    std::vector<double> mhz;
    ASSERT_EQ(extra.QueryProcessorClocks(mhz), 1);
    // cpufreq gives kHz, so 3400000 becomes 3400 MHz. The vector comparison also fixes the order:
    // cpu0 first, then cpu1.
    EXPECT_EQ(mhz, (std::vector<double>{3400.0, 800.0}));

    std::vector<GpuReading> gpus;
    ASSERT_EQ(extra.QueryGpus(gpus), 1);
    ASSERT_EQ(gpus.size(), 1u);  // card1 reports nothing, the connector is no card
    // Load is already a percentage and memory is already in bytes, so neither is scaled. The
    // temperature comes from the hwmon folder beneath the card's device, in thousandths: 48000
    // becomes 48.
    EXPECT_DOUBLE_EQ(gpus[0].busyPercent, 37.0);
    EXPECT_DOUBLE_EQ(gpus[0].memoryTotal, 8589934592.0);
    EXPECT_DOUBLE_EQ(gpus[0].temperature, 48.0);

    std::vector<WifiReading> wifi;
    ASSERT_EQ(extra.QueryWifi(wifi), 1);
    ASSERT_EQ(wifi.size(), 1u);
    // The wireless table names its interface but has no index, so the 3 comes from the interface's
    // ifindex file.
    EXPECT_EQ(wifi[0].ifIndex, 3u);
    // The level is the second of the three quality figures, after link and before noise. The
    // kernel prints it with a trailing dot, which the parser has to accept.
    EXPECT_DOUBLE_EQ(wifi[0].signalDbm, -56.0);

    std::vector<Ipv6AddressRow> ipv6;
    ASSERT_EQ(extra.QueryIpv6Addresses(ipv6), 1);
    ASSERT_EQ(ipv6.size(), 1u);  // link-local and loopback are not global; one per interface
    EXPECT_EQ(ipv6[0].ifIndex, 3u);
    // The fourth column is the scope: 00 is global, 20 link-local and 10 loopback. Two global
    // addresses share interface 3 and the first one listed is kept. Its 32 hex digits come out in
    // the short form, with the run of zeros folded.
    EXPECT_EQ(ipv6[0].text, "2001:db8::1");

    std::vector<double> none;
    // A root without the files gives 0, which lets a caller tell a failed query from a successful
    // one.
    EXPECT_EQ(LinuxExtraSystemInfo(dir.path() + "/nothing").QueryProcessorClocks(none), 0);
}

TEST(DeviceReaders, CpuinfoClocksWithoutCpufreq) {
    std::vector<double> mhz;
    // A text with two processors gives two clocks, taken from the "cpu MHz" lines and already in
    // MHz. The other lines must not add entries.
    ParseCpuinfoClocks("processor\t: 0\ncpu MHz\t\t: 2593.906\nprocessor\t: 1\n"
                       "cpu MHz\t\t: 2593.907\nflags\t: fpu\n",
                       mhz);
    ASSERT_EQ(mhz.size(), 2u);
    EXPECT_NEAR(mhz[1], 2593.907, 1e-9);
}

// This machine's own files: whatever it has, the readers never report a
// structure they did not fill.
TEST(ExtraSystemInfoSmoke, ReadsThisMachine) {
    // Without a root argument the live system is read, so the checks below use relations that hold
    // on any running machine instead of fixed figures.
    LinuxExtraSystemInfo extra;
    LoadReading load;
    ASSERT_EQ(extra.QueryLoad(load), 1);
    EXPECT_GT(load.processes, 0u);
    // A process has at least one thread, so the thread count cannot be the smaller one.
    EXPECT_GE(load.threads, load.processes);
    EXPECT_GT(load.uptimeSeconds, 0.0);
    std::vector<ProcessReading> processes;
    ASSERT_EQ(extra.QueryProcesses(processes), 1);
    bool self = false;
    // The test's own process is certain to be running, which makes it the one entry that can be
    // demanded of a live list.
    for (const ProcessReading& p : processes) self = self || p.pid == getpid();
    EXPECT_TRUE(self);
    std::vector<DiskCounterReading> disks;
    // The list is left unchecked because a container or virtual machine may have no disks to
    // count.
    EXPECT_EQ(extra.QueryDiskCounters(disks), 1);
}

}  // namespace
}  // namespace ostrel::test
