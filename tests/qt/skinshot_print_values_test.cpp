// ostrel-skinshot --print-values against what the system's own tools say of
// this machine: df for the drives, ip -s link for the interfaces, /proc/stat
// and /proc/meminfo for the processors and memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "skinshot_process.h"

namespace ostrel::test {
namespace {

std::map<std::string, std::string> ValuesOf(const QString& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text.toStdString());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == ';') continue;
        const size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::string Command(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The TX and RX byte counts `ip -s -o link` prints for one interface.
bool IpCounters(const std::string& name, double& tx, double& rx) {
    const std::string line = Command("ip -s -o link show dev '" + name + "' 2>/dev/null");
    const size_t rxAt = line.find("RX:");
    const size_t txAt = line.find("TX:");
    if (rxAt == std::string::npos || txAt == std::string::npos) return false;
    auto firstNumber = [&line](size_t from) {
        const size_t at = line.find("\\", from);  // the counters follow the headings' line end
        return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + 1);
    };
    rx = firstNumber(rxAt);
    tx = firstNumber(txAt);
    return rx >= 0 && tx >= 0;
}

struct DfFigures {
    double used = 0;
    double avail = 0;
};

// What df says of the root filesystem; false when it could not be read.
bool RootDf(DfFigures& out) {
    unsigned long long used = 0, avail = 0;
    const std::string df = Command("df -B1 --output=used,avail / | tail -n 1");
    if (std::sscanf(df.c_str(), "%llu %llu", &used, &avail) != 2) return false;
    out = {double(used), double(avail)};
    return true;
}

// `value` between the figures df gave before and after (others write
// meanwhile, builds beside the tests among them), to a few MiB.
void ExpectBetween(double value, double before, double after, const char* what) {
    const double slack = 8.0 * (1 << 20);
    EXPECT_GE(value, std::min(before, after) - slack) << what;
    EXPECT_LE(value, std::max(before, after) + slack) << what;
}

TEST(SkinshotPrintValues, TheFiguresAreTheSystemsOwn) {
    DfFigures before, after;
    ASSERT_TRUE(RootDf(before));
    const SkinshotOutcome run = RunSkinshot({"--print-values", "--ticks", "2"});
    ASSERT_TRUE(RootDf(after));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    auto values = ValuesOf(run.out);
    ASSERT_EQ(values["TickCounter"], "2");
    // A start without settings selects every drive: a skin's drive 1 is C:.
    EXPECT_TRUE(run.out.contains("; drive 1 is C: on /\nDrive:1=C\n")) << run.out.toStdString();

    // Drive 1 is C:, the root filesystem: df's Used and Avail.
    const double total = std::stod(values["DiskTotal:1"]);
    const double free = std::stod(values["DiskFree:1"]);
    ExpectBetween(free, before.avail, after.avail, "free");
    ExpectBetween(total - free, before.used, after.used, "used");
    EXPECT_NEAR(std::stod(values["DiskUsed%:1"]), 100.0 * (total - free) / total, 1e-9);

    // Each interface's totals, as ip counts them a moment later.
    int interfaces = 0;
    for (int n = 1; values.count("InterfaceName:" + std::to_string(n)); ++n) {
        const std::string k = ":" + std::to_string(n);
        double tx = 0, rx = 0;
        ASSERT_TRUE(IpCounters(values["InterfaceName" + k], tx, rx)) << values["InterfaceName" + k];
        const double sent = std::stod(values["NetworkUpTotal" + k]);
        const double received = std::stod(values["NetworkDownTotal" + k]);
        EXPECT_LE(sent, tx);
        EXPECT_LE(received, rx);
        EXPECT_NEAR(sent, tx, 16.0 * (1 << 20));
        EXPECT_NEAR(received, rx, 16.0 * (1 << 20));
        ++interfaces;
    }
    std::ifstream stat("/proc/stat");
    int processors = 0;
    for (std::string line; std::getline(stat, line);) {
        processors += line.rfind("cpu", 0) == 0 && line.size() > 3 && line[3] != ' ';
    }
    // Entry 0 is all processors together, entry k processor k - 1.
    EXPECT_EQ(values.count("CpuUsage:" + std::to_string(processors)), 1u);
    EXPECT_EQ(values.count("CpuUsage:" + std::to_string(processors + 1)), 0u);
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    double kib = 0;
    meminfo >> key >> kib;
    ASSERT_EQ(key, "MemTotal:");
    EXPECT_EQ(std::stod(values["MemoryTotal"]), kib * 1024);
    RecordProperty("interfaces", interfaces);
}

}  // namespace
}  // namespace ostrel::test
