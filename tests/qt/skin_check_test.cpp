// ostrel-skinshot --check on a skin with the faults skin authors make: every
// section is listed at its line, with the loader's reason when it was dropped.
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "skin/skin_diagnostics.h"
#include "skinshot_process.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using Fault = SectionFault;

std::string Because(Fault fault, const std::string& quoted = "") {
    std::string reason = "rejected: " + std::string(SectionFaultText(fault));
    return quoted.empty() ? reason : reason + " (" + quoted + ")";
}

// The line of the nth header written exactly as `header` in the text, from 1.
int HeaderLine(const std::string& text, const std::string& header, int nth) {
    int line = 1;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (text.compare(start, header.size(), header) == 0 && --nth == 0) return line;
        if (end == std::string::npos) break;
        start = end + 1;
        ++line;
    }
    return 0;
}

TEST(SkinCheck, ListsEverySectionOfTheFaultySkinWithItsLineAndReason) {
    const std::string ini = test::FixturePath("golden_skin/skin/Faulty/skin.ini");
    const std::string text = test::ReadWholeFile(ini);
    const struct {
        const char* name;
        std::string verdict;
        int nth = 1;
    } sections[] = {
        {"Information", "accepted"},
        {"Background", "accepted"},
        {"Config", "accepted"},
        {"Config",
         "rejected: only one [Config] section is read, the one at line " +
             std::to_string(HeaderLine(text, "[Config]", 1)),
         2},
        {"LabelTime", "accepted"},
        {"LabelCpu", Because(Fault::FunctionUnknown, "Function=CpuUsag")},
        {"LabelCore", Because(Fault::CpuOutOfRange, "Cpu=257")},
        {"GraphCpu", Because(Fault::StyleUnknown, "Style=Bar")},
        {"GraphMemory", Because(Fault::BarBitmapMissing, "Bitmap=memory.png")},
        {"ClockHour", Because(Fault::HandWidthNotPositive)},
        {"ScaleDial", Because(Fault::PointsNot12Or60, "Points=24")},
        {"ButtonNext", Because(Fault::SkinChangeWithoutSkin)},
        {"Lable",
         "rejected: the name begins with no kind of section the monitor reads (Information, "
         "Config, Background, Label, Picture, Graph, Clock, Scale, Button)"},
    };
    QStringList expected;
    int rejected = 0;
    for (const auto& s : sections) {
        const std::string header = std::string("[") + s.name + "]";
        const int line = HeaderLine(text, header, s.nth);
        ASSERT_NE(line, 0) << header;
        expected << QString::fromStdString(ini + ":" + std::to_string(line) + ": " + header + " " +
                                           s.verdict);
        if (s.verdict != "accepted") ++rejected;
    }
    expected << QString::fromStdString(ini + ": " + std::to_string(std::size(sections)) +
                                       " sections, " + std::to_string(rejected) + " rejected");

    const test::SkinshotOutcome outcome =
        test::RunSkinshot({"--check", QString::fromStdString(ini)});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out.split('\n', Qt::SkipEmptyParts), expected);
}

TEST(SkinCheck, ASkinTheWindowCannotShowIsRejected) {
    test::TempDir dir;
    const struct {
        const char* text;
        std::vector<std::string> lines;  // each after the skin.ini's path
    } cases[] = {
        {"[Background]\nBitmap=none.png\n",
         {":1: [Background] rejected: Bitmap is missing or does not load, and the window is drawn "
          "on it (Bitmap=none.png)",
          ": 1 section, 1 rejected"}},
        {"[Config]\nCycle=500\n",
         {":1: [Config] accepted",
          ": no [Background] section, and the window is drawn on its Bitmap",
          ": 1 section, 1 rejected"}},
    };
    for (const auto& c : cases) {
        const std::string ini = dir.write("skin/Bare/skin.ini", c.text);
        QStringList expected;
        for (const std::string& line : c.lines) expected << QString::fromStdString(ini + line);
        const test::SkinshotOutcome outcome =
            test::RunSkinshot({"--check", QString::fromStdString(ini)});
        EXPECT_EQ(outcome.status, 1) << c.text;
        EXPECT_EQ(outcome.out.split('\n', Qt::SkipEmptyParts), expected);
    }
}

}  // namespace
}  // namespace ostrel
