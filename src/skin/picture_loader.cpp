/*
 * Reads the picture sections of a skin document into elements of skin.pictures. LoadPictures hands
 * ReadPicture to LoadElementSections as the reader for one section. ReadPicture settles the
 * function first, since the selector, the fault reported for it and the frame count all depend on
 * that function. Only a bad function or selector rejects a section; the keys after them fall back
 * to defaults.
 */
#include "skin/picture_loader.h"

#include <cstring>

#include "base/ascii_case.h"
#include "skin/element_rules.h"
#include "skin/element_sections.h"
#include "skin/function_selector.h"

namespace ostrel {
namespace {

constexpr int kDefaultPercentFrames = 10;
constexpr int kMostPercentFrames = 100;

using F = FunctionCode;

// Text other than these two words, misspelt ones included, gives Horizontal, the same as a missing
// key.
PictureDirection DirectionFromText(std::string_view text) {
    return EqualsIgnoreAsciiCase(text, "Vertical") || EqualsIgnoreAsciiCase(text, "Length")
               ? PictureDirection::Vertical
               : PictureDirection::Horizontal;
}

int ReadPicture(SkinBuildContext& context, Skin& skin, int handle, int index,
                PictureElement& picture) {
    const SkinDocument& document = context.document;
    ReadElementHeader(document, handle, index, picture);
    if (!FindFunctionCode(GetString(document, "Function", handle, "Picture"), kUsePicture,
                          picture.function)) {
        return RejectSection(context, handle, SectionFault::FunctionUnknown);
    }
    if (!ReadFunctionSelector(document, handle, skin, picture.function, picture.selector)) {
        return RejectSection(context, handle, SelectorFault(picture.function));
    }
    // GetColor builds values from 0 to 0xFFFFFF out of a key's text, so -1 can only mean that the
    // key is absent.
    picture.transColor = GetColor(document, "TransColor", handle, -1);
    picture.image = LoadElementImage(context, skin, handle, "Bitmap");
    // A missing key is passed as 0, which PictureCountFor turns into 10 for a percentage function
    // and ignores for the others.
    picture.pictureCount =
        PictureCountFor(picture.function, GetInt(document, "PictureCount", handle, 0));
    picture.direction = DirectionFromText(GetString(document, "Direction", handle, "Horizontal"));
    const Point at = ReadElementPosition(document, handle);
    picture.x = at.x;
    picture.y = at.y;
    // A text comparison: "500" or "TRUE" do not blink.
    picture.blink = std::strcmp(GetString(document, "Blink", handle, ""), "1000") == 0 ? 1 : 0;
    return 1;
}

}  // namespace

// Every path returns at least 1, so dividing the strip's size by the count has no zero divisor.
// Week with PictureCount=10 still gives 7, while CpuUsage with 250 gives 100.
int PictureCountFor(FunctionCode function, int pictureCountKey) {
    switch (function) {
        case F::Month:
        case F::BatteryLife:
            return 12;
        case F::Week:
            return 7;
        case F::Hour:
            return 24;
        case F::AMPM:
        case F::DiskAccess:
        case F::DiskReadAccess:
        case F::DiskWriteAccess:
            return 2;
        case F::NetworkStatus:
            return 3;
        case F::Drive:
            return 26;
        case F::CpuUsage:
        case F::MemoryUsedPercent:
        case F::MemoryFreePercent:
        case F::PagefileUsedPercent:
        case F::PagefileFreePercent:
        case F::VirtualUsedPercent:
        case F::VirtualFreePercent:
        case F::NetworkUp:
        case F::NetworkDown:
        case F::DiskUsedPercent:
        case F::DiskFreePercent:
            if (pictureCountKey <= 0) return kDefaultPercentFrames;
            return pictureCountKey > kMostPercentFrames ? kMostPercentFrames : pictureCountKey;
        default:
            return 1;
    }
}

int LoadPictures(SkinBuildContext& context, Skin& skin) {
    return LoadElementSections(context, skin, "Picture", skin.pictures, ReadPicture);
}

}  // namespace ostrel
