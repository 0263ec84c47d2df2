/*
 * Chooses which frame of a picture strip stands for the current reading and copies it to the
 * output surface. DrawPicture asks ChoosePictureFrame for an index, which a helper for each group
 * of functions works out from the store, then applies blinking and copies with or without a key
 * colour. The helpers return 1 with the index set, or 0 to draw nothing. An index may still lie
 * beyond the strip: FrameRect refuses it when the copy is made. Blinking depends on the tick
 * counter alone, so pictures given the same tick blink together.
 */
#include "render/picture_painter.h"

#include "render/metric_series.h"
#include "render/rect_ops.h"
#include "skin/element_rules.h"

namespace ostrel {
namespace {

constexpr int kBatteryMainsFrame = 10;
constexpr int kBatteryChargingFrame = 11;
constexpr int kBatteryHighestLevel = 9;
constexpr uint8_t kBatteryChargingFlag = 8;

// Where frame `index` lies in the strip; false when it is not one of its frames.
bool FrameRect(const Surface& strip, int count, int index, PictureDirection direction, Rect& out) {
    // The count is tested first because it divides the strip below. Frame 3 of 10 in a strip 105
    // wide covers 30 to 40; the 5 columns left over by the division belong to no frame.
    if (count < 1 || index < 0 || index >= count) return false;
    if (direction == PictureDirection::Horizontal) {
        const int w = strip.width / count;
        out = Rect{index * w, 0, index * w + w, strip.height};
    } else {
        const int h = strip.height / count;
        out = Rect{0, index * h, strip.width, index * h + h};
    }
    return true;
}

// For indices taken directly from a reading. They are not limited to the picture's count, unlike
// those from ScaledFrameIndex.
int Chosen(int value, int& index) {
    index = value;
    return 1;
}

int CpuFrame(const PictureElement& picture, const MetricStore& store, bool disable, int& index) {
    const double p = CpuEntry(store, picture.selector, 0);
    const bool missing = !HasValue(p);
    // The disable picture is the reverse of the usage picture: its first frame appears only while
    // the value is missing.
    if (disable) return missing ? Chosen(0, index) : 0;
    // The missing value is caught before scaling because -1 over 10 frames gives -0.1, which
    // truncates to 0 and would show the first frame.
    return missing ? 0 : ScaledFrameIndex(p, picture.pictureCount, index);
}

int UsedPercentFrame(const PictureElement& picture, const MetricStore& store, int& index) {
    bool isFree = false;
    const DoubleHistory* history = UsedPercentHistory(store, picture.function, isFree);
    // Used without a null test, so this may be called only for the six functions
    // UsedPercentHistory knows, as ChoosePictureFrame does.
    const double used = (*history)[store.memoryHistoryIndex];
    return ScaledFrameIndex(isFree ? 100.0 - used : used, picture.pictureCount, index);
}

int NetworkFrame(const PictureElement& picture, const MetricStore& store, int32_t tickCounter,
                 int maxNetSpeedMode, int& index) {
    const InterfaceSlot* slot = FindInterfaceByNumber(store, picture.selector);
    // Must come before the null test below, since a missing interface is exactly what makes this
    // picture appear.
    if (picture.function == FunctionCode::NetworkDisable) return slot ? 0 : Chosen(0, index);
    if (slot == nullptr) return 0;
    if (picture.function == FunctionCode::NetworkStatus) {
        if (slot->operStatus == 0) return Chosen(0, index);
        // Any status other than 0 alternates between frames 2 and 1, so such a strip needs three
        // frames.
        return Chosen(BlinkPhase(tickCounter) == 0 ? 2 : 1, index);
    }
    const bool up = picture.function == FunctionCode::NetworkUp;
    const double rate = (up ? slot->upHistory : slot->downHistory)[slot->historyIndex];
    const double max = RateMaximum(*slot, up, maxNetSpeedMode);
    // The half point is added to the percentage, not to the frame index: with 10 frames, 39.6
    // percent becomes 40.1 and selects frame 4 instead of 3. When rate and maximum are both 0 the
    // quotient is not a number and nothing is drawn.
    return ScaledFrameIndex(rate / (max / 100.0) + 0.5, picture.pictureCount, index);
}

int DriveFrame(const PictureElement& picture, const MetricStore& store, int& index) {
    const DriveSlot* drive = FindDriveByNumber(store, picture.selector);
    if (picture.function == FunctionCode::DiskDisable) return drive ? 0 : Chosen(0, index);
    if (drive == nullptr) return 0;
    switch (picture.function) {
        case FunctionCode::Drive:
            if (drive->letter.size() != 1 || drive->letter[0] < 'A' || drive->letter[0] > 'Z') {
                return 0;
            }
            // The letter itself is the index, C giving 2, so a strip needs 26 frames to cover
            // every letter.
            return Chosen(drive->letter[0] - 'A', index);
        case FunctionCode::DiskUsedPercent:
            return ScaledFrameIndex(drive->usedPercent, picture.pictureCount, index);
        default:
            // Only DiskFreePercent gets here, as the caller passes four functions and the other
            // three are handled above.
            return ScaledFrameIndex(100.0 - drive->usedPercent, picture.pictureCount, index);
    }
}

int DiskAccessFrame(double bytesPerSec, int& index) {
    // A negative rate draws nothing, while zero shows the idle frame 0.
    if (bytesPerSec < 0) return 0;
    return Chosen(bytesPerSec > 0 ? 1 : 0, index);
}

// Expects a strip of 12 frames: ten charge levels, then the mains and the charging frame. The
// charge is divided by ten, so 47 percent gives level 4, and 100 percent gives 10, which is
// lowered to 9.
int BatteryFrame(const MetricStore& store, int32_t tickCounter, int& index) {
    int32_t level = 0;
    TruncToInt(store.batteryHistory[store.batteryHistoryIndex] / 10.0, level);
    if (level > kBatteryHighestLevel) level = kBatteryHighestLevel;
    const PowerStatus& power = store.powerStatus;
    if (power.ACLineStatus == 0) return Chosen(level, index);
    // A line status other than 0 or 1 shows the mains frame whatever the charging flag says.
    if (power.ACLineStatus != 1 || (power.BatteryFlag & kBatteryChargingFlag) == 0) {
        return Chosen(kBatteryMainsFrame, index);
    }
    // While charging, the charging frame takes turns with the level, so the charge stays readable.
    return Chosen(BlinkPhase(tickCounter) == 0 ? kBatteryChargingFrame : level, index);
}

}  // namespace

int BlinkPhase(int32_t tickCounter) { return (tickCounter % 8) / 4; }

int ScaledFrameIndex(double percent, int pictureCount, int& index) {
    int32_t i = 0;
    // Leaves `index` alone when there is no frame. The count is tested before it divides. With 10
    // frames, 37 percent gives 3.7 and frame 3, while 100 percent gives 10 and is held at frame 9.
    if (pictureCount < 1 || !TruncToInt(percent / (100.0 / pictureCount), i) || i < 0) return 0;
    index = i > pictureCount - 1 ? pictureCount - 1 : i;
    return 1;
}

int ChoosePictureFrame(const PictureElement& picture, const MetricStore& store,
                       int32_t tickCounter, int maxNetSpeedMode, int& index) {
    const LocalTime& time = store.localTime;
    switch (picture.function) {
        case FunctionCode::Picture:
            return Chosen(0, index);
        case FunctionCode::Month:
            // Months count from 1 and frames from 0. The day of the week and the hour below are
            // used as they are stored.
            return Chosen(time.month - 1, index);
        case FunctionCode::Week:
            return Chosen(time.dayOfWeek, index);
        case FunctionCode::Hour:
            return Chosen(time.hour, index);
        case FunctionCode::AMPM:
            // Integer division: hours 0 to 11 give frame 0, and 12 to 23 give frame 1.
            return Chosen(time.hour / 12, index);
        case FunctionCode::CpuUsage:
            return CpuFrame(picture, store, false, index);
        case FunctionCode::CpuDisable:
            return CpuFrame(picture, store, true, index);
        case FunctionCode::MemoryUsedPercent:
        case FunctionCode::MemoryFreePercent:
        case FunctionCode::PagefileUsedPercent:
        case FunctionCode::PagefileFreePercent:
        case FunctionCode::VirtualUsedPercent:
        case FunctionCode::VirtualFreePercent:
            return UsedPercentFrame(picture, store, index);
        case FunctionCode::NetworkStatus:
        case FunctionCode::NetworkUp:
        case FunctionCode::NetworkDown:
        case FunctionCode::NetworkDisable:
            return NetworkFrame(picture, store, tickCounter, maxNetSpeedMode, index);
        case FunctionCode::Drive:
        case FunctionCode::DiskUsedPercent:
        case FunctionCode::DiskFreePercent:
        case FunctionCode::DiskDisable:
            return DriveFrame(picture, store, index);
        case FunctionCode::DiskAccess:
            return DiskAccessFrame(store.diskBytesPerSec, index);
        case FunctionCode::DiskReadAccess:
            return DiskAccessFrame(store.diskReadBytesPerSec, index);
        case FunctionCode::DiskWriteAccess:
            return DiskAccessFrame(store.diskWriteBytesPerSec, index);
        case FunctionCode::BatteryLife:
            return BatteryFrame(store, tickCounter, index);
        default: {
            // Also takes functions with no picture rule at all: they read as no value and nothing
            // is drawn.
            const double p = ExtraPercentEntry(store, picture.function, picture.selector, 0);
            return HasValue(p) ? ScaledFrameIndex(p, picture.pictureCount, index) : 0;
        }
    }
}

int DrawPictureCell(Surface& frame, const Surface* strip, int count, int x, int y, int index,
                    PictureDirection direction) {
    Rect from;
    if (strip == nullptr || !FrameRect(*strip, count, index, direction, from)) return 0;
    CopySurface(frame, Point{x, y}, *strip, from);
    return 1;
}

// Count and strip come in the opposite order to DrawPictureCell.
int DrawPictureCellKeyed(Surface& frame, int count, const Surface* strip, int x, int y, int index,
                         int keyColour, PictureDirection direction) {
    Rect from;
    if (strip == nullptr || !FrameRect(*strip, count, index, direction, from)) return 0;
    CopySurfaceKeyed(frame, Point{x, y}, *strip, from, ColorRefToArgb(keyColour));
    return 1;
}

uint32_t ColorRefToArgb(int colour) { return MakeArgb(colour, 255); }

Rect PictureBounds(const PictureElement& picture) {
    Rect from;
    // Frame 0 stands for all of them, since every frame has the same size; the bounds therefore
    // hold whichever frame is showing.
    if (picture.image == nullptr || !FrameRect(*picture.image, picture.pictureCount, 0,
                                               picture.direction, from)) {
        return Rect{};
    }
    // The sums are made in 64 bits, so a position near the end of the int range cannot overflow
    // before it is clamped.
    return ClampedRect(picture.x, picture.y, int64_t{picture.x} + from.width(),
                       int64_t{picture.y} + from.height());
}

void DrawPicture(Surface& frame, const PictureElement& picture, const MetricStore& store,
                 int32_t tickCounter, int maxNetSpeedMode) {
    int index = 0;
    if (!ChoosePictureFrame(picture, store, tickCounter, maxNetSpeedMode, index)) return;
    if (picture.blink == 1 && BlinkPhase(tickCounter) == 1) return;
    // A colour of -1 means no key, and the frame then replaces the pixels below it.
    if (picture.transColor == -1) {
        DrawPictureCell(frame, picture.image, picture.pictureCount, picture.x, picture.y, index,
                        picture.direction);
    } else {
        DrawPictureCellKeyed(frame, picture.pictureCount, picture.image, picture.x, picture.y,
                             index, picture.transColor, picture.direction);
    }
}

}  // namespace ostrel
