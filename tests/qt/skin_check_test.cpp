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

// Takes the wording from SectionFaultText, so the expected text follows the loader's. With
// "Cpu=257" as quoted the result is "rejected: ", the reason and " (Cpu=257)"; with nothing quoted
// the brackets are left out.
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
        // nth counts down only on a match, since && stops at a failed compare. For the second
        // [Config], the first match takes nth from 2 to 1 and the scan goes on; the next takes it
        // to 0 and returns. The closing bracket in header keeps a longer name with the same
        // beginning from matching.
        if (text.compare(start, header.size(), header) == 0 && --nth == 0) return line;
        if (end == std::string::npos) break;
        start = end + 1;
        ++line;
    }
    // Lines count from 1, so 0 can only mean that there is no such header.
    return 0;
}

// Builds the complete expected output from a table of sections and compares it with what the check
// prints. Line numbers are looked up in the fixture's text, so lines may move there without a
// change here, but the rows have to keep the order in which the sections are listed.
TEST(SkinCheck, ListsEverySectionOfTheFaultySkinWithItsLineAndReason) {
    const std::string ini = test::FixturePath("golden_skin/skin/Faulty/skin.ini");
    const std::string text = test::ReadWholeFile(ini);
    const struct {
        const char* name;
        std::string verdict;
        // Which of several equal headers the row means; only the repeated [Config] needs 2.
        int nth = 1;
        // Expected right after the verdict and at the header's line, as the label has no FontName
        // line to point to.
        std::string warning = "";
    } sections[] = {
        {"Information", "accepted"},
        {"Background", "accepted"},
        {"Config", "accepted"},
        {"Config",
         "rejected: only one [Config] section is read, the one at line " +
             std::to_string(HeaderLine(text, "[Config]", 1)),
         2},
        // The label names no face: the default one's stand-in draws it.
        {"LabelTime", "accepted", 1,
         "warning: FontName=ＭＳ Ｐゴシック is not installed: drawn in IPAPGothic, its stand-in"},
        {"LabelCpu", Because(Fault::FunctionUnknown, "Function=CpuUsag")},
        {"LabelCore", Because(Fault::CpuOutOfRange, "Cpu=257")},
        {"GraphCpu", Because(Fault::StyleUnknown, "Style=Bar")},
        {"GraphMemory", Because(Fault::BarBitmapMissing, "Bitmap=memory.png")},
        {"ClockHour", Because(Fault::HandWidthNotPositive)},
        {"ScaleDial", Because(Fault::PointsNot12Or60, "Points=24")},
        {"ButtonNext", Because(Fault::SkinChangeWithoutSkin)},
        {"Lable",
         "rejected: the name begins with no kind of section the monitor reads (Information, "
         "Config, Background, Label, Picture, Graph, Clock, Scale, Button); Label was meant?"},
    };
    QStringList expected;
    // These lines carry no line number, and the author's line is printed even with nothing after
    // the colon.
    for (const char* information : {": SkinName: Faulty", ": Author:", ": read as UTF-8"}) {
        expected << QString::fromStdString(ini + information);
    }
    int rejected = 0;
    int warnings = 0;
    for (const auto& s : sections) {
        const std::string header = std::string("[") + s.name + "]";
        const int line = HeaderLine(text, header, s.nth);
        ASSERT_NE(line, 0) << header;
        const std::string at = ini + ":" + std::to_string(line) + ": ";
        expected << QString::fromStdString(at + header + " " + s.verdict);
        if (!s.warning.empty()) {
            expected << QString::fromStdString(at + s.warning);
            ++warnings;
        }
        // Whatever is not plainly accepted counts, including the second [Config] and the unknown
        // name Lable.
        if (s.verdict != "accepted") ++rejected;
    }
    // The table gives "13 sections, 9 rejected, 1 warning". The last word is fixed in the
    // singular, so a second row with a warning would need the plural here.
    expected << QString::fromStdString(ini + ": " + std::to_string(std::size(sections)) +
                                       " sections, " + std::to_string(rejected) + " rejected, " +
                                       std::to_string(warnings) + " warning");

    const test::SkinshotOutcome outcome =
        test::RunSkinshot({"--check", QString::fromStdString(ini)});
    // A single rejected section is enough for status 1. The findings go to standard output, and
    // the error stream stays empty.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out.split('\n', Qt::SkipEmptyParts), expected);
}

// Covers three ways to be left without a background: the bitmap names no file, the file does not
// load, or there is no [Background] at all. In the last case the only section is accepted, yet the
// missing one counts as rejected and the status is 1. The second case writes Image= and is
// answered in terms of Bitmap=, so the two keys are taken as one.
TEST(SkinCheck, ASkinTheWindowCannotShowIsRejected) {
    test::TempDir dir;
    const struct {
        const char* text;
        std::vector<std::string> lines;  // each after the skin.ini's path
    } cases[] = {
        {"[Background]\nBitmap=none.png\n",
         {": SkinName:", ": Author:", ": read as UTF-8",
          ":1: [Background] rejected: Bitmap names no file of the skin, and the window is drawn "
          "on it (Bitmap=none.png)",
          ": 1 section, 1 rejected, 0 warnings"}},
        {"[Background]\nImage=broken.png\n",
         {": SkinName:", ": Author:", ": read as UTF-8",
          ":1: [Background] rejected: Bitmap does not load as an image, and the window is drawn "
          "on it (Bitmap=broken.png)",
          ": 1 section, 1 rejected, 0 warnings"}},
        {"[Config]\nCycle=500\n",
         {": SkinName:", ": Author:", ": read as UTF-8", ":1: [Config] accepted",
          ": no [Background] section, and the window is drawn on its Bitmap",
          ": 1 section, 1 rejected, 0 warnings"}},
    };
    for (const auto& c : cases) {
        const std::string ini = dir.write("skin/Bare/skin.ini", c.text);
        // Present in each case but named only by the second: a file that exists and is no image,
        // unlike none.png, which is not made.
        dir.write("skin/Bare/broken.png", "not an image");
        QStringList expected;
        for (const std::string& line : c.lines) expected << QString::fromStdString(ini + line);
        const test::SkinshotOutcome outcome =
            test::RunSkinshot({"--check", QString::fromStdString(ini)});
        EXPECT_EQ(outcome.status, 1) << c.text;
        EXPECT_EQ(outcome.out.split('\n', Qt::SkipEmptyParts), expected);
    }
}

// Warnings tell what makes a skin that loads look other than meant, at the
// line of the key; they do not reject, and the check still succeeds.
TEST(SkinCheck, WarnsOfWhatASkinGoesWithoutAndKeepsIt) {
    // The line numbers expected below are written out, so adding or removing a line in this
    // fixture shifts the ones after it.
    const std::string ini = test::FixturePath("golden_skin/skin/Warned/skin.ini");
    const test::SkinshotOutcome outcome =
        test::RunSkinshot({"--check", QString::fromStdString(ini)});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    // Which face is closest to an unknown one is the machine's fontconfig's say.
    const QString closest = ", the closest installed face";
    for (QString& line : lines) {
        if (!line.endsWith(closest)) continue;
        const qsizetype drawnIn = line.indexOf(" drawn in ");
        ASSERT_GT(drawnIn, 0);
        // " drawn in " is 10 characters long, so the name starts at drawnIn + 10. The ending has
        // to begin after that point, or the name would be empty.
        EXPECT_GT(line.size() - closest.size(), drawnIn + 10) << "no face named";
        line = line.left(drawnIn) + " drawn in *" + closest;
    }
    QStringList expected;
    for (const char* line : {
             ": SkinName: Warned",
             ": Author: Check",
             ": read as UTF-8",
             ":3: [Information] accepted",
             ":6: warning: Url=ftp://example.org/skins: the link opens nothing; http, https and "
             "mailto addresses open, and www. or host names as http pages",
             ":7: warning: Description=readme.txt: no such file in the skin, so the skin "
             "information shows no description",
             ":8: warning: Icon=icon.ico: no such file in the skin",
             ":10: [Background] accepted",
             ":12: warning: MaskBitmap=mask.png: no such file in the skin",
             ":14: [LabelCalibri] accepted",
             ":16: warning: FontName=Calibri is not installed: drawn in Carlito, its stand-in",
             ":17: warning: TextColour is no key of Label sections and is ignored; TextColor was "
             "meant?",
             ":19: [LabelUnknownFace] accepted",
             ":21: warning: FontName=No Such Face Anywhere is not installed and has no stand-in: "
             "drawn in *, the closest installed face",
             ":24: [PictureMissing] accepted",
             ":26: warning: Bitmap=../Golden/missing.png: no such file in the skin",
             ":28: [PictureBroken] accepted",
             ":30: warning: Image=broken.png: the file does not load",
             ":32: [GraphLine] accepted",
             ":32: warning: a line graph joins GraphCount samples and needs 2 or more; this one "
             "has 1 (GraphCount is 1 when not written, and always 1 for the disk space "
             "functions), so it draws nothing",
             ":37: [GraphLineLong] accepted",
             ":42: warning: Xpoz is no key of Graph sections and is ignored; Xpos was meant?",
             ": 8 sections, 0 rejected, 11 warnings",
         }) {
        expected << QString::fromStdString(ini + line);
    }
    // Joined into one string each, since gtest shows a line-by-line difference when multi-line
    // strings do not match.
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

}  // namespace
}  // namespace ostrel
