/*
 * Builds a metric store with known values, then checks the text MakeLabelText forms from a label's
 * function, selector, format and unit, and how DrawLabel puts that text on the frame. The selector
 * picks the processor, interface or drive, the function picks the value, and the unit scales it
 * before the format is filled in. A value that is absent makes the label draw nothing, reported by
 * a result of 0, which is kept apart from a real zero.
 */
#include "render/label_content.h"
#include "render/label_painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_canvas.h"
#include "fakes/fake_font_provider.h"
#include "skin/font_cache.h"
#include "skin/skin.h"

namespace ostrel {
namespace {

constexpr double kGiB = 1073741824.0;

// One store with a value behind every function: interface 1 is slot 2, drive
// 1 is C: and drive 2 is D:, whose size query failed.
std::unique_ptr<MetricStore> MakeStore() {
    auto store = std::make_unique<MetricStore>();
    // Must come before the values below, which then replace its starting state one by one.
    InitMetricStore(*store);
    store->userName = "alice";
    store->computerName = "HOST";
    // The third number is the day of the week, so the date reads 14 February 2008, a Thursday.
    store->localTime = LocalTime{2008, 2, 4, 14, 9, 5, 3, 0};
    // Each history is read at its own index. The indices differ on purpose, so a label using the
    // wrong one would meet an entry without this value.
    store->cpuHistoryIndex = 3;
    store->cpuHistory[3] = 42;
    store->processorCounters[1].historyIndex = 2;
    store->processorCounters[1].history[2] = 12.34;
    store->processorCounters[41].historyIndex = 1;  // processor 40 of a 64-thread machine
    store->processorCounters[41].history[1] = 78;
    store->memoryHistoryIndex = 5;
    store->physicalTotal = 4 * kGiB;
    store->physicalAvail = 2.5 * kGiB;
    // Deliberately at odds with the sizes above, where 1.5 of 4 GiB in use would be 37.5 percent.
    // The percent labels must show this history value and 100 minus it, not a figure worked out
    // from the sizes.
    store->physicalUsedHistory[5] = 62.5;
    store->pagefileTotal = 8 * kGiB;
    store->pagefileAvail = 6 * kGiB;
    store->pagefileUsedHistory[5] = 25;
    store->virtualTotal = 2 * kGiB;
    store->virtualAvail = 1.5 * kGiB;
    store->virtualUsedHistory[5] = 25;

    InterfaceSlot& eth = store->interfaces[2];
    eth.displayed = 1;
    // A label's selector is matched with this number, not with the slot index. The ordinal on the
    // next line is what InterfaceNo prints, hence "#2" for selector 1.
    eth.number = 1;
    eth.selectedOrdinal = 2;
    eth.description = "eth0";
    // The first part of the address is in the lowest byte: 0xC0 is 192, 0xA8 is 168, then 0 and 5.
    eth.ipAddress = 0x0500A8C0;   // 192.168.0.5
    eth.subnetMask = 0x00FFFFFF;  // 255.255.255.0
    eth.macText = "00:11:22:33:44:55";
    eth.speed = 100000000;
    eth.historyIndex = 7;
    eth.upHistory[7] = 1536;
    eth.downHistory[7] = 2048;
    // The two maxima differ so that the modes can be told apart: Auto shows 5K for upload, while
    // Sync shows the larger 10K for both directions.
    eth.upMax = 5120;
    eth.downMax = 10240;
    // Above the largest signed 32-bit value, so a total held in an int would come out wrong.
    eth.outOctets = 3000000000u;
    eth.inOctets = 1048576;

    // Interface 2: a tunnel without a hardware address, past 4 GiB sent.
    InterfaceSlot& wg = store->interfaces[5];
    wg.displayed = 1;
    wg.number = 2;
    wg.description = "wg0";
    wg.macText = "wg0";
    // The MAC text is only the interface's name here, and this flag keeps the MacAddr label from
    // showing it as an address.
    wg.keyedByName = 1;
    wg.speed = LinkSpeedUnknown;
    wg.outOctets = 6'597'069'766'656u;  // 6 TiB
    wg.inOctets = 0;

    DriveSlot& c = store->drives[2];
    // The sizes are the free space, then the total: 25 of 100 GiB free makes 75 used.
    c = DriveSlot{1, 1, 1, "C", "System", 25 * kGiB, 100 * kGiB, 75.0};
    DriveSlot& d = store->drives[3];
    // Zero divided by zero gives NaN, as for a drive without a size. Both percent labels must then
    // draw nothing, while the total still shows 0.
    d = DriveSlot{1, 1, 2, "D", "", 0.0, 0.0, (0.0 - 0.0) / (0.0 / 100.0)};

    store->batteryHistoryIndex = 1;
    store->batteryHistory[1] = 80;
    store->powerStatus.ACLineStatus = AcLineOffline;
    // 108,300 seconds, more than a day, so the hours must run on to 30 instead of wrapping at 24.
    store->powerStatus.BatteryLifeTime = 30 * 3600 + 5 * 60;
    return store;
}

// One label and the text it must give; the mode matters only for the maximum speed labels and is
// Auto unless a case sets it.
struct ContentCase {
    FunctionCode function;
    int selector;
    std::string format;
    UnitCode unit;
    std::optional<std::string> expected;  // nullopt: the label draws nothing
    MaxSpeedMode mode = MaxSpeedMode::Auto;
};

LabelElement Label(const ContentCase& c) {
    LabelElement label;
    label.function = c.function;
    label.selector = c.selector;
    label.format = c.format;
    label.unit = c.unit;
    return label;
}

TEST(MakeLabelText, ShowsEachFunctionsValue) {
    using F = FunctionCode;
    using U = UnitCode;
    const std::optional<std::string> nothing;
    // Some rules to read from the cases: a Text label keeps "{#}" as it stands. Sizes divide by
    // 1024 but link speeds by 1000. Auto stops at G, so 6 TiB shows as 6144G, and "{#.#}" drops a
    // zero decimal, as in "8G". For CpuUsage, -1 is the whole machine and a positive selector
    // picks the counter entry of that index.
    const std::vector<ContentCase> cases = {
        {F::Text, 0, "Hello {#}", U::None, "Hello {#}"},
        {F::Date, 0, "{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss}", U::None, "2008/02/14 09:05:03"},
        {F::CpuUsage, -1, "CPU {#}%", U::None, "CPU 42%"},
        {F::CpuUsage, 1, "{#.#}", U::None, "12.3"},
        {F::CpuUsage, 5, "{#}", U::None, nothing},
        {F::CpuUsage, 41, "{#}", U::None, "78"},
        {F::CpuUsage, 257, "{#}", U::None, nothing},
        {F::MemoryUsed, 0, "{#}", U::Mbyte, "1536"},
        {F::MemoryUsed, 0, "{#.#}", U::Auto, "1.5G"},
        {F::MemoryFree, 0, "{#}", U::Kbyte, "2621440"},
        {F::MemoryTotal, 0, "{#}", U::Gbyte, "4"},
        {F::MemoryUsedPercent, 0, "{#.#}%", U::None, "62.5%"},
        {F::MemoryFreePercent, 0, "{#.#}", U::None, "37.5"},
        {F::PagefileUsed, 0, "{#}", U::Gbyte, "2"},
        {F::PagefileFree, 0, "{#}", U::Mbyte, "6144"},
        {F::PagefileTotal, 0, "{#.#}", U::Auto, "8G"},
        {F::PagefileUsedPercent, 0, "{#}", U::None, "25"},
        {F::PagefileFreePercent, 0, "{#}", U::None, "75"},
        {F::VirtualUsed, 0, "{#.#}", U::Gbyte, "0.5"},
        {F::VirtualFree, 0, "{#}", U::Mbyte, "1536"},
        {F::VirtualTotal, 0, "{#}", U::Byte, "2147483648"},
        {F::VirtualUsedPercent, 0, "{#}", U::None, "25"},
        {F::VirtualFreePercent, 0, "{#}", U::None, "75"},
        {F::InterfaceNo, 1, "#{#}", U::None, "#2"},
        {F::InterfaceNo, 3, "{#}", U::None, nothing},
        {F::InterfaceName, 1, "[{@}]", U::None, "[eth0]"},
        {F::IpAddr, 1, "{@}", U::None, "192.168.0.5"},
        {F::SubnetMask, 1, "{@}", U::None, "255.255.255.0"},
        {F::MacAddr, 1, "{@}", U::None, "00:11:22:33:44:55"},
        {F::NetSpeed, 1, "{#.#}bps", U::Auto, "100Mbps"},
        {F::NetSpeed, 1, "{#}", U::Mbps, "100"},
        {F::NetworkUp, 1, "{#.#}", U::Auto, "1.5K"},
        {F::NetworkUp, 3, "{#.#}", U::Auto, nothing},
        {F::InterfaceName, 2, "{@}", U::None, "wg0"},
        {F::MacAddr, 2, "{@}", U::None, nothing},  // it has none
        {F::NetSpeed, 2, "{#}", U::Mbps, nothing},  // not known
        {F::NetworkUpTotal, 2, "{#.#}", U::Auto, "6144G"},
        {F::NetworkUpTotal, 2, "{#}", U::Gbyte, "6144"},
        {F::NetworkUpMax, 1, "{#}", U::Kbyte, "5"},
        {F::NetworkUpMax, 1, "{#}", U::Kbyte, "10", MaxSpeedMode::Sync},
        {F::NetworkDownMax, 1, "{#}", U::Kbyte, "10"},
        {F::NetworkDownMax, 1, "{#}", U::Kbyte, "10", MaxSpeedMode::Sync},
        {F::NetworkUpTotal, 1, "{#}", U::Byte, "3000000000"},
        {F::NetworkDown, 1, "{#}", U::Kbyte, "2"},
        {F::NetworkDownTotal, 1, "{#}", U::Mbyte, "1"},
        {F::Drive, 1, "{@}:", U::None, "C:"},
        {F::Drive, 3, "{@}:", U::None, nothing},
        {F::VolumeLabel, 1, "{@}", U::None, "System"},
        {F::DiskUsed, 1, "{#}", U::Gbyte, "75"},
        {F::DiskFree, 1, "{#.#}", U::Auto, "25G"},
        {F::DiskTotal, 1, "{#}", U::Gbyte, "100"},
        {F::DiskUsedPercent, 1, "{#}%", U::None, "75%"},
        {F::DiskFreePercent, 1, "{#}%", U::None, "25%"},
        {F::DiskUsedPercent, 2, "{#}%", U::None, nothing},
        {F::DiskFreePercent, 2, "{#}%", U::None, nothing},
        {F::DiskTotal, 2, "{#}", U::Gbyte, "0"},
        {F::BatteryLife, 0, "{#}%", U::None, "80%"},
        {F::BatteryLifeTime, 0, "{hh}:{nn}", U::None, "30:05"},
        {F::UserName, 0, "User {@}", U::None, "User alice"},
        {F::ComputerName, 0, "{@}", U::None, "HOST"},
        {F::Picture, 0, "{@}", U::None, nothing},
        {F::Exit, 0, "{#}", U::None, nothing},
    };
    const auto store = MakeStore();
    for (const ContentCase& c : cases) {
        std::string text = "unchanged";
        const int drawn = MakeLabelText(Label(c), *store, c.mode, text);
        const std::string name(FunctionName(c.function));
        EXPECT_EQ(drawn, c.expected ? 1 : 0) << name << " " << c.selector;
        // The text is compared only when something was drawn; otherwise the result of 0 is the
        // whole answer.
        if (c.expected) {
            EXPECT_EQ(text, *c.expected) << name << " " << c.selector;
        }
    }
}

TEST(MakeLabelText, LinkSpeedsOf10GbitAndMore) {
    // 4,295,000,000 lies just above 2^32, so a speed cut to 32 bits would show as 32,704 bits per
    // second instead of 4.29Gbps. The 100 Gbit case in Mbps checks that a fixed unit does not move
    // up to a larger one.
    const struct {
        uint64_t bits;
        UnitCode unit;
        std::string expected;
    } cases[] = {
        {10'000'000'000u, UnitCode::Auto, "10Gbps"},  {25'000'000'000u, UnitCode::Auto, "25Gbps"},
        {40'000'000'000u, UnitCode::Auto, "40Gbps"},  {100'000'000'000u, UnitCode::Auto, "100Gbps"},
        {100'000'000'000u, UnitCode::Mbps, "100000bps"}, {4'295'000'000u, UnitCode::Auto, "4.29Gbps"},
    };
    auto store = MakeStore();
    for (const auto& c : cases) {
        store->interfaces[2].speed = c.bits;
        const ContentCase label{FunctionCode::NetSpeed, 1, "{#.#}bps", c.unit, c.expected};
        std::string text;
        ASSERT_EQ(MakeLabelText(Label(label), *store, MaxSpeedMode::Auto, text), 1) << c.bits;
        EXPECT_EQ(text, c.expected) << c.bits;
    }
}

// After initialisation alone there is no sample, and a label must stay blank instead of claiming 0
// percent.
TEST(MakeLabelText, NothingBeforeTheFirstSample) {
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    const std::vector<FunctionCode> numeric = {
        FunctionCode::CpuUsage,           FunctionCode::MemoryUsedPercent,
        FunctionCode::MemoryFreePercent,  FunctionCode::PagefileUsedPercent,
        FunctionCode::VirtualFreePercent, FunctionCode::BatteryLife};
    for (FunctionCode f : numeric) {
        LabelElement label;
        label.function = f;
        label.selector = -1;
        label.format = "{#}";
        std::string text;
        EXPECT_EQ(MakeLabelText(label, *store, MaxSpeedMode::Auto, text), 0) << FunctionName(f);
    }
}

TEST(MakeLabelText, BatteryRules) {
    struct Case {
        int32_t percent;
        uint8_t acLine;
        uint8_t flag;
        uint32_t seconds;
        std::optional<std::string> life;
        std::optional<std::string> time;
    };
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. A full battery on mains power with no
    // known time shows neither label, and neither does a missing battery, whose percent is -1.
    // Zero seconds is a real estimate and is drawn.
    const std::vector<Case> cases = {
        {80, AcLineOffline, BatteryFlagHigh, 3723, "80", "1:02:03"},
        {80, AcLineOnline, BatteryFlagCharging, 3723, "80", "1:02:03"},
        {100, AcLineOnline, BatteryFlagHigh, BatteryTimeUnknown, std::nullopt, std::nullopt},
        {80, AcLineUnknown, 0, 0, "80", "0:00:00"},
        {-1, AcLineOnline, BatteryFlagNoBattery, BatteryTimeUnknown, std::nullopt, std::nullopt},
        // An estimate past the hour field's range stays at its largest hour.
        {5, AcLineOffline, BatteryFlagLow, BatteryTimeUnknown - 1, "5", "65535:59:59"},
    };
    auto store = MakeStore();
    for (const Case& c : cases) {
        // Overwrites the current sample in place, so the one store serves all the cases without
        // moving the index.
        store->batteryHistory[store->batteryHistoryIndex] = c.percent;
        store->powerStatus.ACLineStatus = c.acLine;
        store->powerStatus.BatteryFlag = c.flag;
        store->powerStatus.BatteryLifeTime = c.seconds;
        LabelElement life;
        life.function = FunctionCode::BatteryLife;
        life.format = "{#}";
        LabelElement time;
        time.function = FunctionCode::BatteryLifeTime;
        time.format = "{h}:{nn}:{ss}";
        for (const auto& [label, expected] : {std::pair{life, c.life}, std::pair{time, c.time}}) {
            std::string text;
            const int drawn = MakeLabelText(label, *store, MaxSpeedMode::Auto, text);
            EXPECT_EQ(drawn, expected ? 1 : 0) << c.percent << " " << c.seconds;
            if (expected) {
                EXPECT_EQ(text, *expected);
            }
        }
    }
}

TEST(MakeLabelText, CutsLongTextsOnCharacterBoundaries) {
    auto store = MakeStore();
    std::string description;
    // Each of these characters takes three bytes in UTF-8, so a cut at an arbitrary byte could
    // leave part of one behind.
    for (int i = 0; i < 85; ++i) description += "日";  // 255 bytes
    store->interfaces[2].description = description;
    LabelElement label;
    label.function = FunctionCode::InterfaceName;
    label.selector = 1;
    label.format = "{@}{@}";
    std::string text;
    ASSERT_EQ(MakeLabelText(label, *store, MaxSpeedMode::Auto, text), 1);
    // Dividing by 3 and multiplying again rounds the byte limit down to whole characters of the
    // 510-byte doubled text.
    EXPECT_EQ(text, (description + description).substr(0, kLabelTextMaxBytes / 3 * 3));
}

// Digit cells one pixel wide; the strip colour is the cell number + 1 in blue.
Surface OnePixelStrip() {
    // Cells 0 to 9 hold the digits and cell 10 the point. Colours start at 1, so the cell for "0"
    // also differs from plain black.
    Surface strip(11, 1);
    for (int x = 0; x < 11; ++x) strip.at(x, 0) = 0xFF000000u | static_cast<uint32_t>(x + 1);
    return strip;
}

TEST(DrawLabel, DrawsThroughTheLabelsStyle) {
    const auto store = MakeStore();
    const Surface strip = OnePixelStrip();
    SkinFont font;
    font.font = std::make_unique<test::FakeFont>();
    // A SkinFont whose font object is missing must be handled like a null pointer: nothing is
    // drawn.
    SkinFont noFont;
    struct Case {
        FunctionCode function;
        LabelStyle style;
        const SkinFont* font;
        int transColor;
        std::string canvasText;   // drawn through the canvas, or empty
        std::string frameDigits;  // strip cells copied from x = 0, or empty
    };
    // Text labels must reach the canvas and leave the frame alone; bitmap labels copy strip cells
    // into the frame and make no canvas call. The key 0x020000 has blue 2 in its third byte, which
    // is the colour of the cell for "1".
    const std::vector<Case> cases = {
        {FunctionCode::CpuUsage, LabelStyle::Text, &font, -1, "42", ""},
        {FunctionCode::CpuUsage, LabelStyle::Text, &noFont, -1, "", ""},
        {FunctionCode::CpuUsage, LabelStyle::Text, nullptr, -1, "", ""},
        {FunctionCode::InterfaceNo, LabelStyle::Bitmap, nullptr, -1, "", "2"},
        {FunctionCode::IpAddr, LabelStyle::Bitmap, nullptr, -1, "", "192.168.0.5"},
        // Keyed on the colour of cell "1": those pixels are left out.
        {FunctionCode::IpAddr, LabelStyle::Bitmap, nullptr, 0x020000, "", "x92.x68.0.5"},
        {FunctionCode::NetworkUp, LabelStyle::Bitmap, nullptr, -1, "", ""},  // interface 2
    };
    for (const Case& c : cases) {
        LabelElement label;
        label.function = c.function;
        label.style = c.style;
        // Interface 2 has no upload sample, so the NetworkUp case has no text, and its frame must
        // stay untouched although a strip is set.
        label.selector = c.function == FunctionCode::NetworkUp  ? 2
                         : c.function == FunctionCode::CpuUsage ? -1
                                                                : 1;
        label.format = c.function == FunctionCode::IpAddr ? "{@}" : "{#}";
        label.font = c.font;
        label.fontStrip = c.style == LabelStyle::Bitmap ? &strip : nullptr;
        label.transColor = c.transColor;
        // Wide enough for the 11 characters of the address at one pixel each. The fill colour
        // occurs in no strip cell, so untouched pixels can be recognised.
        Surface frame(16, 1, 0x11111111u);
        test::RecordingCanvas canvas;
        DrawLabel(label, *store, SkinConfig{}, frame, canvas);
        const std::string name(FunctionName(c.function));
        if (c.canvasText.empty()) {
            EXPECT_TRUE(canvas.calls.empty()) << name;
        } else {
            ASSERT_EQ(canvas.calls.size(), 1u) << name;
            EXPECT_EQ(canvas.calls[0].text, c.canvasText) << name;
        }
        // Starts as the untouched frame, so the comparison also catches pixels written beyond the
        // text.
        std::vector<uint32_t> expected(16, 0x11111111u);
        for (size_t i = 0; i < c.frameDigits.size(); ++i) {
            const char d = c.frameDigits[i];
            if (d == 'x') continue;
            const int cell = d == '.' ? 10 : d - '0';
            expected[i] = 0xFF000000u | static_cast<uint32_t>(cell + 1);
        }
        EXPECT_EQ(std::vector<uint32_t>(frame.pixels.begin(), frame.pixels.end()), expected)
            << name << " " << c.transColor;
    }
}

}  // namespace
}  // namespace ostrel
