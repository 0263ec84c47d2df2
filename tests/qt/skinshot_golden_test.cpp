// ostrel-skinshot as scripts use it: its command line, its exit status and
// one-line reasons, and the golden frame of the fixture skin.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "frame_comparison.h"
#include "base/geometry.h"
#include "skinshot_process.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::LoadFrame;
using test::RunSkinshot;
using Outcome = test::SkinshotOutcome;

QString Fixture(const char* relative) {
    return QString::fromStdString(test::FixturePath(std::string("golden_skin/") + relative));
}

// None of the named files needs to exist: status 2 rather than 1 shows that the arguments are
// judged before any file is opened. The tick cases probe both sides of the range, with -1 just
// below 0 and 14401 just above 14400.
TEST(Skinshot, RefusesABadCommandLineWithOneLineAndStatusTwo) {
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{}, "expected SKIN.ini and OUT.png (see --help)"},
        {{"skin.ini"}, "expected SKIN.ini and OUT.png (see --help)"},
        {{"a.ini", "b.png", "c"}, "too many arguments: 'c'"},
        {{"--ticks", "x", "a.ini", "b.png"},
         "--ticks takes a whole number from 0 to 14400, not 'x'"},
        {{"--ticks", "14401", "a.ini", "b.png"},
         "--ticks takes a whole number from 0 to 14400, not '14401'"},
        {{"a.ini", "b.png", "--values"}, "--values needs a value"},
        {{"--size", "a.ini", "b.png"}, "unknown option --size"},
        {{"--check"}, "--check takes one SKIN.ini (see --help)"},
        {{"--check", "a.ini", "b.png"}, "--check takes one SKIN.ini (see --help)"},
        {{"--check", "--ticks", "3", "a.ini"},
         "--check draws no frame and takes no --values or --ticks"},
        {{"--print-values", "a.ini"}, "--print-values takes no SKIN.ini or OUT.png (see --help)"},
        {{"--print-values", "--values", "v.ini"},
         "--print-values shows the live values and takes no --values or --check"},
        {{"--print-values", "--ticks", "-1"}, "--ticks takes a whole number from 0 to 14400, not '-1'"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunSkinshot(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.reason;
        // Compares the whole of standard error, newline included, so a second line of output fails
        // as well.
        EXPECT_EQ(outcome.err, QString("ostrel-skinshot: %1\n").arg(c.reason));
    }
}

// Here the command line is well formed and the work itself fails: an unreadable skin, a skin
// without a background, a missing or faulty values file, and an output path that cannot be
// written.
TEST(Skinshot, SaysWhyNoFrameWasWrittenWithStatusOne) {
    test::TempDir dir;
    // Readable but without a [Background] section, so the run gets past reading the skin and stops
    // at the missing image.
    const std::string bare = dir.write("Bare/skin.ini", "[Config]\nCycle=500\n");
    const std::string badValues = dir.write("values.ini", "CpuUsage=50\nCpuUsage:300=1\n");
    const QString out = QString::fromStdString(dir.file("out.png"));
    const QString golden = Fixture("skin/Golden/skin.ini");
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{QString::fromStdString(dir.file("None/skin.ini")), out},
         "cannot read " + QString::fromStdString(dir.file("None/skin.ini"))},
        {{"--check", QString::fromStdString(dir.file("None/skin.ini"))},
         "cannot read " + QString::fromStdString(dir.file("None/skin.ini"))},
        {{QString::fromStdString(bare), out},
         "the skin has no background image: its [Background] Bitmap is missing or does not load"},
        {{"--values", QString::fromStdString(dir.file("none.ini")), golden, out},
         "cannot read the values file " + QString::fromStdString(dir.file("none.ini"))},
        {{"--values", QString::fromStdString(badValues), golden, out},
         QString::fromStdString(badValues) + ", line 2: a Cpu selector is Total or 0 to 256"},
        {{"--values", Fixture("values.ini"), golden,
          QString::fromStdString(dir.file("no/out.png"))},
         "cannot write " + QString::fromStdString(dir.file("no/out.png"))},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunSkinshot(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.reason.toStdString();
        EXPECT_EQ(outcome.err, "ostrel-skinshot: " + c.reason + "\n");
    }
    // QImage is null when the file is missing or unreadable. The cases share this output path, so
    // one look after the loop covers each run that was given it.
    EXPECT_TRUE(QImage(out).isNull()) << "no frame was written";
}

TEST(Skinshot, HelpGoesToStandardOutput) {
    const Outcome outcome = RunSkinshot({"--help"});
    EXPECT_EQ(outcome.status, 0);
    // Only the first usage line is pinned; the rest of the help text may change without breaking
    // this test.
    EXPECT_TRUE(outcome.out.startsWith(
        "usage: ostrel-skinshot [--values FILE] [--ticks N] SKIN.ini OUT.png\n"));
    EXPECT_TRUE(outcome.err.isEmpty());
}

TEST(Skinshot, SamplesLiveMetricsWithoutAValuesFile) {
    test::TempDir dir;
    const QString out = QString::fromStdString(dir.file("live.png"));
    const Outcome outcome = RunSkinshot({"--ticks", "2", Fixture("skin/Golden/skin.ini"), out});
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    const QImage frame = LoadFrame(out);
    // The size comes from the skin, so it holds whatever this machine's metrics are.
    EXPECT_EQ(frame.size(), QSize(120, 90));
    // The clock reads the time of day, so the frame differs from the golden one
    // somewhere, but the background's hole stays a hole.
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
}

// Goes to CompareFrames along with Smoothed, which tells it the pixels that belong to the areas
// below.
constexpr int kTolerance = 40;

// Left, top, right, bottom in frame pixels, all within the 120 by 90 frame. They follow the layout
// of the fixture skin, so moving one of these elements there means moving its rectangle here.
const Rect kSmoothedAreas[] = {
    {6, 38, 54, 86},    // the dial: scale marks and the three hands
    {56, 24, 102, 40},  // the network line
    {56, 42, 116, 60},  // the time label
    {74, 70, 114, 86},  // the skin name label
};

// Right and bottom edges are exclusive. With the dial's {6, 38, 54, 86}, pixel (53, 85) is inside
// and (54, 85) is not. Rows 40 and 41 between the network line and the time label belong to
// neither.
bool Smoothed(int x, int y) {
    return std::any_of(std::begin(kSmoothedAreas), std::end(kSmoothedAreas), [&](const Rect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

// The values file takes the place of live metrics, which is what makes the frame repeatable enough
// to compare with a stored image.
TEST(Skinshot, DrawsTheGoldenFrameOfTheFixtureSkin) {
    test::TempDir dir;
    const QString out = QString::fromStdString(dir.file("golden.png"));
    const Outcome outcome =
        RunSkinshot({"--values", Fixture("values.ini"), Fixture("skin/Golden/skin.ini"), out});
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    const QImage actual = LoadFrame(out);
    const QImage expected = LoadFrame(Fixture("expected.png"));
    // Checked before the sizes, because two images that both failed to load would have equal sizes
    // and pass that comparison.
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(actual.size(), expected.size());
    const test::FrameMismatch mismatch =
        test::CompareFrames(actual, expected, Smoothed, kTolerance);
    // Mismatches are counted separately for the two kinds of pixel, and both counts must be zero;
    // a failure prints the mismatch's own description.
    EXPECT_EQ(mismatch.exact, 0) << mismatch.first;
    EXPECT_EQ(mismatch.smoothed, 0) << mismatch.first;
}

}  // namespace
}  // namespace ostrel
