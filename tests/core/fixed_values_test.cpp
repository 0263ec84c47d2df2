/*
 * Feeds "Name=value" texts to ApplyFixedValues and looks at what lands in a fresh metric store, or
 * at the message a refused text gives back. Accepted texts run as a parameterised suite in which
 * each case brings its own check of the store and tick counter. Refused texts sit in one table
 * with the exact wording expected. Several cases put dependent lines in an awkward order, because
 * a value may need a total or a drive letter that comes later in the text.
 */
#include "metrics/fixed_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/fresh_store.h"

namespace ostrel {
namespace {

// The name becomes part of the generated test's name, so it must be unique and hold only letters,
// digits and underscores. The check runs after the text was accepted and receives the tick apart
// from the store, since the tick is not kept there.
struct AcceptCase {
    const char* name;
    const char* text;
    std::function<void(const MetricStore&, int32_t tick)> check;
};

const InterfaceSlot* Interface(const MetricStore& s, int n) { return FindInterfaceByNumber(s, n); }
const DriveSlot* Drive(const MetricStore& s, int n) { return FindDriveByNumber(s, n); }

const AcceptCase kAccepted[] = {
    {"OneValueFillsTheWholeHistory", "CpuUsage=42\n",
     [](const MetricStore& s, int32_t) {
         // ASSERT leaves the lambda at the first wrong entry instead of reporting every slot of
         // the history.
         for (int32_t v : s.cpuHistory) ASSERT_EQ(v, 42);
     }},
    {"AListFillsNewestFirst", "CpuUsage=30, 20,-1,10\n",
     [](const MetricStore& s, int32_t) {
         // The history is a ring: the index marks the newest entry and OlderHistoryIndex steps
         // back from it. Four values were given, so the fifth step back finds -1, as does any slot
         // the list does not reach.
         const int32_t i = s.cpuHistoryIndex;
         EXPECT_EQ(s.cpuHistory[i], 30);
         EXPECT_EQ(s.cpuHistory[OlderHistoryIndex(i, 1)], 20);
         EXPECT_EQ(s.cpuHistory[OlderHistoryIndex(i, 2)], -1);
         EXPECT_EQ(s.cpuHistory[OlderHistoryIndex(i, 3)], 10);
         EXPECT_EQ(s.cpuHistory[OlderHistoryIndex(i, 4)], -1);
     }},
    {"ProcessorBySelector", "CpuUsage:1=80\nCpuUsage:Total=55.5\n",
     [](const MetricStore& s, int32_t) {
         // The Total selector lands in slot 0 and selector 1 in slot 1. The history without a
         // selector is a separate one and must keep its -1.
         EXPECT_EQ(s.processorCounters[1].history[0], 80);
         EXPECT_EQ(s.processorCounters[0].history[599], 55.5);
         EXPECT_EQ(s.cpuHistory[0], -1);
     }},
    {"FreePercentStoresTheUsedOne", "MemoryFree%=60\nPagefileUsed%=12.5,nan\n",
     [](const MetricStore& s, int32_t) {
         // Only used percentages are stored, so 60 free becomes 100 - 60 = 40 used. In the second
         // line nan is the older value, and one step back from slot 0 wraps round to slot 599.
         EXPECT_EQ(s.physicalUsedHistory[0], 40);
         EXPECT_EQ(s.pagefileUsedHistory[0], 12.5);
         EXPECT_TRUE(std::isnan(s.pagefileUsedHistory[599]));
     }},
    {"UsedBytesFromTheTotalInAnyOrder", "MemoryUsed=3000\nMemoryTotal=8000\nVirtualFree=7\n",
     [](const MetricStore& s, int32_t) {
         EXPECT_EQ(s.physicalTotal, 8000);
         // Available memory is 8000 - 3000 = 5000. The used line stands before the total, so the
         // subtraction has to wait until the total is known.
         EXPECT_EQ(s.physicalAvail, 5000);
         EXPECT_EQ(s.virtualAvail, 7);
     }},
    {"InterfaceNumberOneByDefault",
     "NetworkUp=20480\nNetworkUpMax:1=40960\nIpAddr=192.168.0.5\nInterfaceName:1=eth0\n",
     [](const MetricStore& s, int32_t) {
         const InterfaceSlot* slot = Interface(s, 1);
         ASSERT_NE(slot, nullptr);
         EXPECT_EQ(slot->upHistory[slot->historyIndex], 20480);
         EXPECT_EQ(slot->upMax, 40960);
         // The first part of the address goes into the lowest byte: 192 + 43008 + 0 + 83886080 =
         // 83929280.
         EXPECT_EQ(slot->ipAddress, 192u + (168u << 8) + (0u << 16) + (5u << 24));
         EXPECT_EQ(slot->description, "eth0");
         EXPECT_EQ(slot->selectedOrdinal, 1);
         // Setting number 1 must not make a slot for number 2 appear; the lookup answers null for
         // a number nobody set.
         EXPECT_EQ(Interface(s, 2), nullptr);
     }},
    {"SecondInterface",
     "NetworkStatus:2=1\nNetworkDownTotal:2=6597069766656\nInterfaceNo:2=5\nNetSpeed:2=-1\n",
     [](const MetricStore& s, int32_t) {
         const InterfaceSlot* slot = Interface(s, 2);
         ASSERT_NE(slot, nullptr);
         EXPECT_EQ(slot->operStatus, 1u);
         EXPECT_EQ(slot->inOctets, 6597069766656u);  // past 32 bits
         EXPECT_EQ(slot->speed, LinkSpeedUnknown);
         EXPECT_EQ(slot->selectedOrdinal, 5);
         EXPECT_EQ(Interface(s, 1), nullptr);
     }},
    {"DriveOneIsCUnlessNamed", "DiskUsed%:1=63.5\nDiskFree%:2=30\nDrive:2=e\n",
     [](const MetricStore& s, int32_t) {
         ASSERT_NE(Drive(s, 1), nullptr);
         // No line names drive 1, so it falls back to C. Drive 2 gets its percentage before its
         // letter, which means letters are settled only after the whole text was read.
         EXPECT_EQ(Drive(s, 1)->letter, "C");
         EXPECT_EQ(Drive(s, 1)->usedPercent, 63.5);
         ASSERT_NE(Drive(s, 2), nullptr);
         EXPECT_EQ(Drive(s, 2)->letter, "E");
         EXPECT_EQ(Drive(s, 2)->usedPercent, 70);
         // Slots are placed by letter and not by drive number: E is the fifth letter, hence index
         // 4.
         EXPECT_EQ(&s.drives[4], Drive(s, 2));
     }},
    {"DiskBytes", "DiskUsed=40\nDiskTotal=100\nVolumeLabel=System\n",
     [](const MetricStore& s, int32_t) {
         ASSERT_NE(Drive(s, 1), nullptr);
         // 100 total less 40 used leaves 60 free; the store keeps free bytes, not used ones.
         EXPECT_EQ(Drive(s, 1)->freeBytes, 60);
         EXPECT_EQ(Drive(s, 1)->totalBytes, 100);
         EXPECT_EQ(Drive(s, 1)->volumeLabel, "System");
     }},
    {"BatteryAndPower", "BatteryLife=77\nACLineStatus=1\nBatteryFlag=8\nBatteryLifeTime=3600\n",
     [](const MetricStore& s, int32_t) {
         EXPECT_EQ(s.batteryHistory[s.batteryHistoryIndex], 77);
         EXPECT_EQ(s.powerStatus.ACLineStatus, 1);
         EXPECT_EQ(s.powerStatus.BatteryFlag, 8);
         EXPECT_EQ(s.powerStatus.BatteryLifeTime, 3600u);
     }},
    {"DateWithItsWeekday", "Date=2008-02-14 09:05:03\n",
     [](const MetricStore& s, int32_t) {
         const LocalTime& t = s.localTime;
         EXPECT_EQ(t.year, 2008);
         EXPECT_EQ(t.month, 2);
         EXPECT_EQ(t.day, 14);
         // The text holds no weekday, so it is worked out from the date, counting Sunday as 0.
         EXPECT_EQ(t.dayOfWeek, 4);  // a Thursday
         EXPECT_EQ(t.hour, 9);
         EXPECT_EQ(t.minute, 5);
         EXPECT_EQ(t.second, 3);
     }},
    {"NamesAndTick", "; a comment\n# another\n\nUserName=ostrel\nComputerName=desk\nTickCounter=4\n",
     [](const MetricStore& s, int32_t tick) {
         // Blank lines and lines starting with ";" or "#" are passed over without being taken for
         // a missing "=".
         EXPECT_EQ(s.userName, "ostrel");
         EXPECT_EQ(s.computerName, "desk");
         EXPECT_EQ(tick, 4);
     }},
    {"DiskRatesAndCaseOfNames", "diskaccess=0\nDiskReadAccess=512\nDISKWRITEACCESS=-1\n",
     [](const MetricStore& s, int32_t) {
         // Names match in any mix of case, and -1 is a legal value for a rate.
         EXPECT_EQ(s.diskBytesPerSec, 0);
         EXPECT_EQ(s.diskReadBytesPerSec, 512);
         EXPECT_EQ(s.diskWriteBytesPerSec, -1);
     }},
};

class FixedValuesAccepted : public testing::TestWithParam<AcceptCase> {};

TEST_P(FixedValuesAccepted, FillTheStore) {
    auto store = test::FreshStore();
    int32_t tick = 0;
    std::string problem;
    // ASSERT keeps the check from running on a store whose text was refused.
    ASSERT_EQ(ApplyFixedValues(GetParam().text, *store, tick, problem), 1) << problem;
    GetParam().check(*store, tick);
}

INSTANTIATE_TEST_SUITE_P(Files, FixedValuesAccepted, testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedValues, RefusesWhatItCannotStoreNamingTheLine) {
    // A message starts with its line number when one line is at fault. The clash of two drive
    // numbers has none: number 1 is C by default and number 2 is named C, which shows only once
    // the lines are taken together. Day 30 in February shows that dates are checked against the
    // calendar, not just for their shape.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"CpuUsage=42\nBogus=1\n", "line 2: unknown name 'Bogus'"},
        {"CpuUsage 42\n", "line 1: expected Name=value"},
        {"CpuUsage=4x\n", "line 1: expected whole numbers of -1 or more"},
        {"CpuUsage=-2\n", "line 1: expected whole numbers of -1 or more"},
        {"CpuUsage:257=1\n", "line 1: a Cpu selector is Total or 0 to 256"},
        {"MemoryUsed%:1=4\n", "line 1: this name takes no selector"},
        {"NetworkUp:21=1\n", "line 1: an interface number is 1 to 20"},
        {"DiskUsed%:0=1\n", "line 1: a drive number is 1 to 26"},
        {"MemoryTotal=1,2\n", "line 1: expected one number"},
        {"IpAddr=10.0.0\n", "line 1: expected a dotted address such as 192.168.0.5"},
        {"IpAddr=10.0.0.256\n", "line 1: expected a dotted address such as 192.168.0.5"},
        {"Date=2008-02-30 09:05:03\n", "line 1: expected a date such as 2008-02-14 09:05:03"},
        {"Drive=CD\n", "line 1: a drive letter is one of A to Z"},
        {"Drive:2=C\nDiskUsed%:1=3\n", "drive numbers 1 and 2 have one letter"},
        {"DiskUsed%:25=3\n", "line 1: this drive number needs its letter: Drive:n=X"},
        {"ACLineStatus=256\n", "line 1: expected a whole number from 0 to 255"},
        {"TickCounter=14400\n", "line 1: expected a whole number from 0 to 14399"},
        {"Hour=3\n", "line 1: names no value the monitor samples"},
        {"Text=3\n", "line 1: names no value the monitor samples"},
    };
    for (const auto& c : cases) {
        // Each text gets a new store, so nothing an earlier refused text may have left behind can
        // reach the next case.
        auto store = test::FreshStore();
        int32_t tick = 0;
        std::string problem;
        EXPECT_EQ(ApplyFixedValues(c.text, *store, tick, problem), 0) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

TEST(FixedValues, AHistoryHoldsAtMostItsLength) {
    std::string list = "1";
    // The list starts with one entry and the loop adds HistoryLength - 1 more, which gives exactly
    // the 600 that are still accepted. One further ",1" tips it over.
    for (int i = 1; i < HistoryLength; ++i) list += ",1";
    auto store = test::FreshStore();
    int32_t tick = 0;
    std::string problem;
    EXPECT_EQ(ApplyFixedValues("BatteryLife=" + list, *store, tick, problem), 1) << problem;
    EXPECT_EQ(ApplyFixedValues("BatteryLife=" + list + ",1", *store, tick, problem), 0);
    EXPECT_EQ(problem, "line 1: a history holds at most 600 entries");
}

}  // namespace
}  // namespace ostrel
