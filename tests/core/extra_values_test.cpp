// Today's readings as skins name them (selectors, Sensor= names) and as a
// values file fixes them for previews.
#include <gtest/gtest.h>

#include <string>

#include "metrics/extra_value_listing.h"
#include "metrics/fixed_values.h"
#include "metrics/sensor_sampling.h"
#include "render/label_content.h"
#include "skin/graph_loader.h"
#include "skin/label_loader.h"
#include "support/fresh_store.h"
#include "support/skin_sections.h"

namespace ostrel {
namespace {

// Returns the text a label would show, or "(none)" when MakeLabelText reports no value. The
// selector goes straight into the label, so the loader's range checks play no part here.
std::string Show(const MetricStore& store, FunctionCode f, int selector, const char* format) {
    LabelElement label;
    label.function = f;
    label.selector = selector;
    label.format = format;
    std::string text;
    return MakeLabelText(label, store, MaxSpeedMode::Auto, text) ? text : "(none)";
}

TEST(ExtraValues, SkinsNameSensorsOnceAndBoundTheirSelectors) {
    test::SkinSections s;
    // The sections probe one rule each: no sensor name, a new name, a second new name, a repeated
    // name in a function spelled in lower case, the highest process number, one above it, a number
    // below the lowest, the highest disk, and a bitmap style without its font.
    s.Use("[LabelA]\nFunction=Temperature\n"
          "[LabelB]\nFunction=Temperature\nSensor=nvme/Composite\n"
          "[LabelC]\nFunction=FanSpeed\nSensor=it87/fan1\n"
          "[LabelD]\nFunction=temperature\nSensor=nvme/Composite\n"
          "[LabelE]\nFunction=TopCpuProcess\nProcess=10\n"
          "[LabelF]\nFunction=TopCpuProcess\nProcess=11\n"
          "[LabelG]\nFunction=GpuUsage\nGpu=0\n"
          "[LabelH]\nFunction=DiskReadRate\nDisk=16\n"
          "[LabelI]\nFunction=WifiName\nStyle=Bitmap\nFontBitmap=digits.png\n");
    ASSERT_EQ(LoadLabels(s.context, s.skin), 1);
    ASSERT_EQ(s.skin.labels.size(), 6u);  // F, G out of range; I needs a font
    // Temperature without a Sensor key gets 0, and named sensors count from 1 in order of first
    // use. LabelD repeats the name of LabelB and so shares selector 1 instead of adding a third
    // name. Process and disk numbers are kept as written.
    const int expected[] = {0, 1, 2, 1, 10, 16};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(s.skin.labels[i].selector, expected[i]) << i;
    EXPECT_EQ(s.skin.sensorNames, (std::vector<std::string>{"nvme/Composite", "it87/fan1"}));
    // Only labels that were kept add to the needs: the rejected GpuUsage and WifiName sections
    // leave no GPU or Wi-Fi bit behind.
    EXPECT_EQ(s.skin.extraNeeds, kNeedSensors | kNeedProcesses | kNeedDisks);

    // Graphs take the same selectors.
    s.Use("[GraphA]\nFunction=Temperature\nStyle=VerticalLine\nRange=60\nSensor=k10temp/Tctl\n");
    ASSERT_EQ(LoadGraphs(s.context, s.skin), 1);
    ASSERT_EQ(s.skin.graphs.size(), 1u);
    // The second Use starts from an empty skin, so the new sensor name is number 1 again and the
    // needs of the earlier labels are gone.
    EXPECT_EQ(s.skin.graphs[0].selector, 1);
    EXPECT_EQ(s.skin.extraNeeds, kNeedSensors);
}

TEST(ExtraValues, AValuesFileFixesEachReading) {
    auto store = test::FreshStore();
    // The chosen sensor becomes selector 1, which is how the table below reads back the line for
    // nvme/Composite.
    SetSensorChoices(store->extras, {"nvme/Composite"});
    int32_t tick = 0;
    std::string problem;
    // A name alone fixes the overall reading, while a suffix after the colon picks one processor,
    // process, disk or named sensor. Names and numbers can be mixed in one text, and the whole
    // text is accepted or refused with a single result.
    ASSERT_EQ(ApplyFixedValues("Temperature=55\nTemperature:nvme/Composite=38.5\nFanSpeed=1200\n"
                               "CpuClock=2100\nCpuClock:2=800\nLoadAverage15=0.25\n"
                               "Uptime=93784\nTopCpuProcess:2=make\nTopCpuProcess%:2=12.5\n"
                               "GpuUsage=40,30\nGpuMemoryUsed=1024\nGpuMemoryTotal=4096\n"
                               "WifiName=Home\nWifiSignal=-56\nDiskReadRate:2=2048\n"
                               "Ipv6Addr:1=2001:db8::1\n",
                               *store, tick, problem),
              1)
        << problem;
    using F = FunctionCode;
    // Some results are derived from what was fixed. GPU memory is 1024 of 4096, so 25 percent; a
    // signal of -56 gives 2 * (100 - 56) = 88 percent; 93784 seconds are 26 hours and 3 minutes,
    // the hours running on past 24. Readings that were not fixed, such as processor 1 or the GPU
    // temperature, must show no value instead of 0.
    const struct {
        F function;
        int selector;
        const char* format;
        const char* shown;
    } cases[] = {
        {F::Temperature, 0, "{#}", "55"},        {F::Temperature, 1, "{#.#}", "38.5"},
        {F::FanSpeed, 0, "{#}", "1200"},         {F::CpuClock, -1, "{#}", "2100"},
        {F::CpuClock, 2, "{#}", "800"},          {F::CpuClock, 1, "{#}", "(none)"},
        {F::LoadAverage15, 0, "{#.##}", "0.25"}, {F::Uptime, 0, "{hh}:{nn}", "26:03"},
        {F::TopCpuProcess, 2, "{@}", "make"},    {F::TopCpuProcessPercent, 2, "{#.#}", "12.5"},
        {F::GpuUsage, 1, "{#}", "40"},           {F::GpuMemoryUsedPercent, 1, "{#}", "25"},
        {F::GpuTemperature, 1, "{#}", "(none)"}, {F::WifiName, 0, "{@}", "Home"},
        {F::WifiSignalPercent, 0, "{#}", "88"},  {F::DiskReadRate, 2, "{#}", "2048"},
        {F::DiskReadRate, 1, "{#}", "(none)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(*store, c.function, c.selector, c.format), c.shown)
            << FunctionName(c.function) << ":" << c.selector;
    }
    const ExtraHistory& gpu = store->extras.gpus[0].busyHistory;
    // Of the two numbers in GpuUsage=40,30 the first is the current one, so it sits at the history
    // index.
    EXPECT_EQ(gpu[static_cast<size_t>(store->extras.gpus[0].historyIndex)], 40.0);
    EXPECT_EQ(store->extras.ipv6.size(), 1u);

    for (const char* wrong : {"TopCpuProcess:11=x\n", "Gpu:0=1\n", "GpuMemoryUsed%=5\n",
                              "DiskReadRate:1=fast\n"}) {
        EXPECT_EQ(ApplyFixedValues(wrong, *store, tick, problem), 0) << wrong;
        EXPECT_NE(problem.find("line 1"), std::string::npos) << problem;
    }
}

// What --print-values prints reads back as the same readings.
TEST(ExtraValues, TheListingReadsBackAsTheSameReadings) {
    // Fills one store, prints it as a listing, applies that listing to a second store and compares
    // what labels show from both.
    auto sampled = test::FreshStore();
    SetSensorChoices(sampled->extras, {"nvme/Composite"});
    sampled->extras.needs = kAllExtraNeeds;
    sampled->extras.sensorScratch = {{"coretemp/Core 0", SensorKind::ProcessorTemperature, 51.0},
                                     {"nvme/Composite", SensorKind::DriveTemperature, 38.0}};
    // The sensors go in as sampled readings, not as fixed text, so selector 0 has to be worked
    // out: 51 from the only processor sensor, while the chosen drive sensor gives 38 at selector
    // 1.
    TakeSensorReadings(sampled->extras, sampled->extras.sensorScratch, true);
    int32_t tick = 0;
    std::string problem;
    ASSERT_EQ(ApplyFixedValues("CpuClock:1=3400\nCpuClock:2=800\nCpuClock=2100\nLoadAverage1=0.5\n"
                               "Uptime=600\nTopMemoryProcess:1=db\nTopMemoryProcessUsed:1=4096\n"
                               "TopMemoryProcess%:1=1.5\nGpuTemperature:1=40\nWifiSignal=-60\n"
                               "WifiName=Cafe\nDiskWriteRate:1=512\n",
                               *sampled, tick, problem),
              1)
        << problem;
    const std::string listing = ListExtraValues(*sampled);
    auto read = test::FreshStore();
    // The second store gets the same choice so that selector 1 means the same sensor in both.
    SetSensorChoices(read->extras, {"nvme/Composite"});
    ASSERT_EQ(ApplyFixedValues(listing, *read, tick, problem), 1) << problem << "\n" << listing;
    using F = FunctionCode;
    for (const auto& [function, selector] :
         std::vector<std::pair<F, int>>{{F::Temperature, 0}, {F::Temperature, 1}, {F::CpuClock, -1},
                                        {F::CpuClock, 2}, {F::LoadAverage1, 0}, {F::Uptime, 0},
                                        {F::TopMemoryProcess, 1}, {F::TopMemoryProcessUsed, 1},
                                        {F::GpuTemperature, 1}, {F::WifiSignal, 0},
                                        {F::WifiName, 0}, {F::DiskWriteRate, 1}}) {
        // Names need the text placeholder. Uptime is shown as minutes, 10 for the 600 seconds set
        // above, and the other readings as numbers with up to one decimal.
        const char* format = function == F::TopMemoryProcess || function == F::WifiName ? "{@}"
                             : function == F::Uptime                                   ? "{nn}"
                                                                                       : "{#.#}";
        EXPECT_EQ(Show(*read, function, selector, format), Show(*sampled, function, selector, format))
            << FunctionName(function) << ":" << selector;
        // Without this check the comparison above would also pass if a reading were lost in both
        // stores, since "(none)" equals "(none)".
        EXPECT_NE(Show(*read, function, selector, format), "(none)") << FunctionName(function);
    }
}

}  // namespace
}  // namespace ostrel
