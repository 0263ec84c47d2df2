/*
 * Checks the painter of picture elements in three layers: choosing a frame from the metric store,
 * copying that frame out of an image strip, and DrawPicture, which joins both and adds blinking.
 * The frame table fills a fresh MetricStore through small helpers and compares the index that
 * ChoosePictureFrame hands back. The copy tests paint onto small surfaces with a known background,
 * so a pixel that should have been left alone shows up as changed.
 */
#include "render/picture_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "support/fresh_store.h"

namespace ostrel {
namespace {

// Marks a missing value in the histories that hold doubles; the total CPU and battery histories
// use -1 instead.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Lies outside the valid frame numbers, which start at 0, so one expected field can hold both the
// index and the refusal.
constexpr int kNotDrawn = -1;

// Interface number 1 is displayed in slot 0.
InterfaceSlot& ShowInterface(MetricStore& store) {
    // A selector of 1 finds this slot; a selector of 2, as in UpNoInterface, finds none.
    InterfaceSlot& slot = store.interfaces[0];
    slot.displayed = 1;
    slot.number = 1;
    return slot;
}

// The slot is picked by letter, 'D' being drives[3], while number is what the selector asks for.
// DriveD uses selector 1 and expects frame 3, so the frame follows the letter and not the number.
DriveSlot& ShowDrive(MetricStore& store, char letter) {
    DriveSlot& drive = store.drives[letter - 'A'];
    drive.selected = 1;
    drive.present = 1;
    drive.number = 1;
    drive.letter = std::string(1, letter);
    return drive;
}

// historyIndex must point at the entry that is filled, since the current rate is taken from there.
// With 7 instead of 0, code that read the first entry would fail the table.
void SetUpRate(MetricStore& store, double up, double upMax, double downMax) {
    InterfaceSlot& slot = ShowInterface(store);
    slot.historyIndex = 7;
    slot.upHistory[7] = up;
    slot.upMax = upMax;
    slot.downMax = downMax;
}

// As in the Windows power status, a line of 0 means battery power, 1 mains and 255 unknown, and a
// flag of 8 means charging. A percent of -1 stands for a level that is not reported.
void SetBattery(MetricStore& store, int line, int flag, int percent) {
    store.powerStatus.ACLineStatus = static_cast<uint8_t>(line);
    store.powerStatus.BatteryFlag = static_cast<uint8_t>(flag);
    store.batteryHistoryIndex = 3;
    store.batteryHistory[3] = percent;
}

// One store state and the frame it must lead to. setUp runs on a fresh store, so rows cannot
// influence each other, and name becomes part of the test name, which must be unique and made of
// letters, digits or underscores.
struct FrameCase {
    const char* name;
    FunctionCode function;
    int selector;
    int pictureCount;
    std::function<void(MetricStore&)> setUp;
    int tick;
    int mode;      // MaxNetSpeed: 0 Auto, 1 Sync
    int expected;  // frame index, or kNotDrawn
};

// Fills the total load, which selector -1 reads; single processors have their own histories.
void Cpu(MetricStore& s, int percent) {
    s.cpuHistoryIndex = 5;
    s.cpuHistory[5] = percent;
}
// Selector 2 reads processorCounters[2], so for processors the selector is the array index itself.
void Processor(MetricStore& s, double percent) {
    s.processorCounters[2].historyIndex = 9;
    s.processorCounters[2].history[9] = percent;
}
// Only the used share is stored. The free functions take the rest of 100, so 40 used gives 60 free
// and frame 6 of 10.
void Memory(MetricStore& s, double percent) {
    s.memoryHistoryIndex = 4;
    s.physicalUsedHistory[4] = percent;
}

using F = FunctionCode;

// Percent rows follow percent * count / 100, rounded down, with 100 held at the last frame.
// UpAgainstTheCommonMaximum sets 20480 against the larger of both maxima, 40960, which is 50
// percent and frame 5; in mode 0 the same rate is 100 percent and frame 9. The Disable functions
// turn the rule round and draw frame 0 only when the value, interface or drive is absent. Battery
// frames 0 to 9 are levels, 10 is mains or an unknown line, and 11 takes turns with the level
// while charging.
const FrameCase kFrameCases[] = {
    {"Picture", F::Picture, 0, 1, [](MetricStore&) {}, 0, 0, 0},
    {"MonthFebruary", F::Month, 0, 12, [](MetricStore& s) { s.localTime.month = 2; }, 0, 0, 1},
    {"WeekSaturday", F::Week, 0, 7, [](MetricStore& s) { s.localTime.dayOfWeek = 6; }, 0, 0, 6},
    {"Hour23", F::Hour, 0, 24, [](MetricStore& s) { s.localTime.hour = 23; }, 0, 0, 23},
    {"AmAt11", F::AMPM, 0, 2, [](MetricStore& s) { s.localTime.hour = 11; }, 0, 0, 0},
    {"PmAt12", F::AMPM, 0, 2, [](MetricStore& s) { s.localTime.hour = 12; }, 0, 0, 1},
    {"CpuFullIsLastFrame", F::CpuUsage, -1, 10, [](MetricStore& s) { Cpu(s, 100); }, 0, 0, 9},
    {"CpuNoValue", F::CpuUsage, -1, 10, [](MetricStore& s) { Cpu(s, -1); }, 0, 0, kNotDrawn},
    {"ProcessorJustBelowTen", F::CpuUsage, 2, 10, [](MetricStore& s) { Processor(s, 9.99); }, 0,
     0, 0},
    {"ProcessorNoValue", F::CpuUsage, 2, 10, [](MetricStore& s) { Processor(s, kNaN); }, 0, 0,
     kNotDrawn},
    {"CpuDisableWithoutValue", F::CpuDisable, 2, 1, [](MetricStore& s) { Processor(s, kNaN); },
     0, 0, 0},
    {"CpuDisableWithValue", F::CpuDisable, -1, 1, [](MetricStore& s) { Cpu(s, 0); }, 0, 0,
     kNotDrawn},
    {"MemoryUsed", F::MemoryUsedPercent, 0, 4, [](MetricStore& s) { Memory(s, 50); }, 0, 0, 2},
    {"MemoryFree", F::MemoryFreePercent, 0, 10, [](MetricStore& s) { Memory(s, 40); }, 0, 0, 6},
    {"MemoryNoValue", F::MemoryUsedPercent, 0, 10, [](MetricStore& s) { Memory(s, kNaN); }, 0, 0,
     kNotDrawn},
    {"MemoryNegative", F::MemoryUsedPercent, 0, 10, [](MetricStore& s) { Memory(s, -20); }, 0, 0,
     kNotDrawn},
    {"UpAtItsMaximum", F::NetworkUp, 1, 10,
     [](MetricStore& s) { SetUpRate(s, 20480, 20480, 40960); }, 0, 0, 9},
    {"UpIdle", F::NetworkUp, 1, 10, [](MetricStore& s) { SetUpRate(s, 0, 20480, 0); }, 0, 0, 0},
    {"UpAgainstTheCommonMaximum", F::NetworkUp, 1, 10,
     [](MetricStore& s) { SetUpRate(s, 20480, 20480, 40960); }, 0, 1, 5},
    {"UpWithoutMaximum", F::NetworkUp, 1, 10, [](MetricStore& s) { SetUpRate(s, 0, 0, 0); }, 0,
     0, kNotDrawn},
    {"UpNoInterface", F::NetworkUp, 2, 10,
     [](MetricStore& s) { SetUpRate(s, 20480, 20480, 0); }, 0, 0, kNotDrawn},
    {"StatusDownIsSteady", F::NetworkStatus, 1, 3, [](MetricStore& s) { ShowInterface(s); }, 5,
     0, 0},
    {"StatusUpFirstHalf", F::NetworkStatus, 1, 3,
     [](MetricStore& s) { ShowInterface(s).operStatus = 1; }, 3, 0, 2},
    {"StatusUpSecondHalf", F::NetworkStatus, 1, 3,
     [](MetricStore& s) { ShowInterface(s).operStatus = 1; }, 4, 0, 1},
    {"NetworkDisableWithout", F::NetworkDisable, 1, 1, [](MetricStore&) {}, 0, 0, 0},
    {"NetworkDisableWith", F::NetworkDisable, 1, 1, [](MetricStore& s) { ShowInterface(s); }, 0,
     0, kNotDrawn},
    {"DriveD", F::Drive, 1, 26, [](MetricStore& s) { ShowDrive(s, 'D'); }, 0, 0, 3},
    {"DriveMissing", F::Drive, 1, 26, [](MetricStore&) {}, 0, 0, kNotDrawn},
    {"DiskUsed", F::DiskUsedPercent, 1, 10,
     [](MetricStore& s) { ShowDrive(s, 'C').usedPercent = 63.5; }, 0, 0, 6},
    {"DiskFree", F::DiskFreePercent, 1, 10,
     [](MetricStore& s) { ShowDrive(s, 'C').usedPercent = 63.5; }, 0, 0, 3},
    {"DiskDisableWithout", F::DiskDisable, 1, 1, [](MetricStore&) {}, 0, 0, 0},
    {"DiskDisableWith", F::DiskDisable, 1, 1, [](MetricStore& s) { ShowDrive(s, 'C'); }, 0, 0,
     kNotDrawn},
    {"DiskCounterMissing", F::DiskAccess, 0, 2, [](MetricStore& s) { s.diskBytesPerSec = -1; },
     0, 0, kNotDrawn},
    {"DiskIdle", F::DiskAccess, 0, 2, [](MetricStore& s) { s.diskBytesPerSec = 0; }, 0, 0, 0},
    {"DiskReading", F::DiskReadAccess, 0, 2, [](MetricStore& s) { s.diskReadBytesPerSec = 512; },
     0, 0, 1},
    {"DiskWriting", F::DiskWriteAccess, 0, 2,
     [](MetricStore& s) { s.diskWriteBytesPerSec = 512; }, 0, 0, 1},
    {"BatteryOnBattery", F::BatteryLife, 0, 12, [](MetricStore& s) { SetBattery(s, 0, 0, 77); },
     0, 0, 7},
    {"BatteryFullIsLevelNine", F::BatteryLife, 0, 12,
     [](MetricStore& s) { SetBattery(s, 0, 0, 100); }, 0, 0, 9},
    {"BatteryNotReported", F::BatteryLife, 0, 12, [](MetricStore& s) { SetBattery(s, 0, 0, -1); },
     0, 0, 0},
    {"BatteryOnMains", F::BatteryLife, 0, 12, [](MetricStore& s) { SetBattery(s, 1, 1, 100); },
     0, 0, 10},
    {"BatteryChargingFirstHalf", F::BatteryLife, 0, 12,
     [](MetricStore& s) { SetBattery(s, 1, 8, 45); }, 0, 0, 11},
    {"BatteryChargingSecondHalf", F::BatteryLife, 0, 12,
     [](MetricStore& s) { SetBattery(s, 1, 8, 45); }, 6, 0, 4},
    {"BatteryLineUnknown", F::BatteryLife, 0, 12,
     [](MetricStore& s) { SetBattery(s, 255, 8, 45); }, 0, 0, 10},
    {"ClockFunctionIsNotAPicture", F::Minute, 0, 1, [](MetricStore&) {}, 0, 0, kNotDrawn},
};

class PictureFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(PictureFrame, FollowsTheFunction) {
    const FrameCase& c = GetParam();
    auto store = test::FreshStore();
    c.setUp(*store);
    PictureElement picture;
    picture.function = c.function;
    picture.selector = c.selector;
    picture.pictureCount = c.pictureCount;
    int index = kNotDrawn;
    const int drawn = ChoosePictureFrame(picture, *store, c.tick, c.mode, index);
    // The return value decides whether index counts at all, so a refusal is compared as kNotDrawn
    // whatever index holds.
    EXPECT_EQ(drawn ? index : kNotDrawn, c.expected);
}

// The generator uses the row's name, so a failure reads as FollowsTheFunction/CpuNoValue instead
// of a bare row number.
INSTANTIATE_TEST_SUITE_P(Functions, PictureFrame, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rounding goes toward zero: -5 percent of 10 frames is -0.5 and still frame 0, while -10 percent
// is frame -1 and refused. 1e300 must be held at frame 9 before it becomes an int, because
// converting a double that does not fit is undefined in C++. NaN and a count of 0 are refused.
TEST(ScaledFrameIndex, ClampsHighAndRefusesWhatLiesOutsideTheStrip) {
    const struct {
        double percent;
        int count;
        int drawn;
        int index;
    } cases[] = {{100, 10, 1, 9}, {9.99, 10, 1, 0}, {55, 100, 1, 55}, {1e300, 10, 1, 9},
                 {-5, 10, 1, 0},  {-10, 10, 0, 0},  {kNaN, 10, 0, 0}, {50, 0, 0, 0}};
    for (const auto& c : cases) {
        int index = 0;
        EXPECT_EQ(ScaledFrameIndex(c.percent, c.count, index), c.drawn) << c.percent;
        // After a refusal there is no promise about index, so it is compared for drawn rows only.
        if (c.drawn) {
            EXPECT_EQ(index, c.index) << c.percent;
        }
    }
}

// A strip of four frames, 3 x 2 pixels each; every pixel names its frame and
// place, so a copy shows exactly which source pixels it took.
Surface Strip(PictureDirection direction) {
    const bool across = direction == PictureDirection::Horizontal;
    // Four frames side by side need 4 * 3 = 12 columns, and four stacked ones 4 * 2 = 8 rows.
    Surface strip(across ? 12 : 3, across ? 2 : 8);
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            // x stays below 12 and y below 8, so the two never run into each other's byte and no
            // two pixels are equal.
            strip.at(x, y) = 0xFF000000u | static_cast<uint32_t>(y * 256 + x);
        }
    }
    return strip;
}

TEST(DrawPictureCell, CopiesOneFrameInEitherDirection) {
    for (const PictureDirection direction :
         {PictureDirection::Horizontal, PictureDirection::Vertical}) {
        const Surface strip = Strip(direction);
        Surface frame(6, 5, 0x11111111u);
        // Frame 2 goes to (2, 1). It starts at column 6 of the horizontal strip and at row 4 of
        // the vertical one.
        ASSERT_EQ(DrawPictureCell(frame, &strip, 4, 2, 1, 2, direction), 1);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
                // Outside the copied area sx and sy can be negative, as with x = 0 in the vertical
                // strip, where sx is -2. The strip is therefore read only when inside is true.
                const int sx = x - 2 + (direction == PictureDirection::Horizontal ? 6 : 0);
                const int sy = y - 1 + (direction == PictureDirection::Vertical ? 4 : 0);
                EXPECT_EQ(frame.at(x, y), inside ? strip.at(sx, sy) : 0x11111111u) << x << "," << y;
            }
        }
    }
}

TEST(DrawPictureCell, DrawsNothingForAFrameTheStripDoesNotHave) {
    const Surface strip = Strip(PictureDirection::Horizontal);
    // 4 is the first index past the strip. The smallest int times a frame width of 3 would
    // overflow, so the index has to be refused before a source position is worked out.
    for (const int index : {-1, 4, std::numeric_limits<int>::min()}) {
        Surface frame(6, 5, 0x11111111u);
        EXPECT_EQ(DrawPictureCell(frame, &strip, 4, 0, 0, index, PictureDirection::Horizontal), 0);
        // The keyed copy takes its arguments in another order: the count comes before the strip,
        // and the key colour follows the index.
        EXPECT_EQ(DrawPictureCellKeyed(frame, 4, &strip, 0, 0, index, 0,
                                       PictureDirection::Horizontal),
                  0);
        // Comparing all pixels shows that a refused call touched nothing, not even at the edge.
        EXPECT_EQ(frame.pixels, Surface(6, 5, 0x11111111u).pixels) << index;
    }
    Surface frame(6, 5);
    EXPECT_EQ(DrawPictureCell(frame, nullptr, 4, 0, 0, 0, PictureDirection::Horizontal), 0);
    // With 0 frames there is no frame width to divide the strip into.
    EXPECT_EQ(DrawPictureCell(frame, &strip, 0, 0, 0, 0, PictureDirection::Horizontal), 0);
}

TEST(DrawPictureCell, KeyedLeavesTheKeyColourOutAndDrawsTheRestOpaque) {
    Surface strip(4, 1);
    strip.at(0, 0) = 0xFFFF00FFu;  // the key, magenta
    strip.at(1, 0) = 0x80402010u;  // half transparent: drawn opaque
    strip.at(2, 0) = 0xFF00FF00u;
    strip.at(3, 0) = 0xFFFF00FFu;
    Surface frame(2, 1, 0x55555555u);
    const int magenta = 255 + 255 * 65536;
    // Two frames share the four pixels, so frame 0 is the first two; the green pixel belongs to
    // frame 1 and must not appear.
    ASSERT_EQ(DrawPictureCellKeyed(frame, 2, &strip, 0, 0, 0, magenta,
                                   PictureDirection::Horizontal),
              1);
    EXPECT_EQ(frame.at(0, 0), 0x55555555u);
    EXPECT_EQ(frame.at(1, 0), 0xFF402010u);
    EXPECT_EQ(ColorRefToArgb(magenta), 0xFFFF00FFu);
    // The colour reference holds red in its low byte: 0x56 is red, 0x34 green and 0x12 blue, so
    // the outer two bytes change places and the alpha becomes 0xFF.
    EXPECT_EQ(ColorRefToArgb(0x123456), 0xFF563412u);
}

TEST(DrawPicture, BlinkingShowsInTheFirstHalfOfEverySecond) {
    const Surface strip(2, 2, 0xFF00FF00u);
    PictureElement picture;
    picture.image = &strip;
    picture.blink = 1;
    auto store = test::FreshStore();
    // Sixteen ticks make two blink periods of 8, so the second round shows that the phase starts
    // over.
    for (int tick = 0; tick < 16; ++tick) {
        // Each tick needs its own surface; on a shared one the picture drawn at tick 3 would still
        // be there at tick 4, when nothing is drawn.
        Surface frame(2, 2);
        DrawPicture(frame, picture, *store, tick, 0);
        EXPECT_EQ(frame.at(1, 1), tick % 8 < 4 ? 0xFF00FF00u : 0u) << tick;
        EXPECT_EQ(BlinkPhase(tick), tick % 8 < 4 ? 0 : 1);
    }
}

TEST(DrawPicture, UsesTheKeyedCopyWhenThePictureHasATransColor) {
    Surface strip(2, 1, 0xFF0000FFu);
    strip.at(1, 0) = 0xFF00FF00u;
    PictureElement picture;
    picture.image = &strip;
    // Starting at column 1 leaves column 0 as background in both results, which shows that the
    // keyed copy honours the position too.
    picture.x = 1;
    auto store = test::FreshStore();
    Surface plain(3, 1, 0x22222222u);
    DrawPicture(plain, picture, *store, 0, 0);
    picture.transColor = 255 * 65536;  // pure blue
    Surface keyed(3, 1, 0x22222222u);
    DrawPicture(keyed, picture, *store, 0, 0);
    EXPECT_EQ(plain.pixels, (std::vector<uint32_t>{0x22222222u, 0xFF0000FFu, 0xFF00FF00u}));
    // The blue pixel equals the key and leaves the background in column 1, where the plain copy
    // put blue.
    EXPECT_EQ(keyed.pixels, (std::vector<uint32_t>{0x22222222u, 0x22222222u, 0xFF00FF00u}));
}

}  // namespace
}  // namespace ostrel
