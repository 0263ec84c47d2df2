/*
 * Reads the key that tells which CPU, interface, drive, sensor, process or GPU a skin function
 * takes its value from. ReadFunctionSelector picks a reader by function code: the CPU, interface
 * and drive groups first, then the functions with an extra need, and selector 0 for the rest. A
 * caller that gets 0 back rejects the section and asks SelectorFault for the reason, so both must
 * sort the functions into the same groups. Along the way the Skin collects the sensor names and
 * extra needs its sections call for.
 */
#include "skin/function_selector.h"

#include <string>

#include "metrics/extra_metrics.h"
#include "skin/element_rules.h"
#include "skin/skin.h"
#include "skin/skin_document.h"

namespace ostrel {
namespace {

// Groups are spans of FunctionCode with both ends included, so the order of the enumerators
// matters: a code inserted between first and last joins the group.
bool Within(FunctionCode f, FunctionCode first, FunctionCode last) {
    return static_cast<int>(f) >= static_cast<int>(first) &&
           static_cast<int>(f) <= static_cast<int>(last);
}

// A missing key counts as 1. With a last of 3, the values 1 to 3 pass while 0 and 4 are refused;
// selector holds the value read either way.
int ReadNumber(const SkinDocument& document, const char* key, int handle, int last,
               int& selector) {
    selector = GetInt(document, key, handle, 1);
    return selector >= 1 && selector <= last ? 1 : 0;
}

// Sensor= names a sensor by its "chip/label" text; each new name takes the
// next choice, so elements naming the same sensor share its history.
int ReadSensorSelector(const SkinDocument& document, int handle, Skin& skin, int& selector) {
    const char* text = GetString(document, "Sensor", handle, nullptr);
    selector = 0;
    // Naming no sensor is accepted and leaves selector 0, which is why named sensors start at 1.
    if (text == nullptr || *text == '\0') return 1;
    for (size_t i = 0; i < skin.sensorNames.size(); ++i) {
        if (skin.sensorNames[i] == text) {
            selector = static_cast<int>(i) + 1;
            return 1;
        }
    }
    // Selector 0 takes one of the choices, so one name fewer fits: with a SensorChoiceCount of 4,
    // names get 1 to 3 and a fourth new name is refused. A name already listed was found above and
    // still passes.
    if (skin.sensorNames.size() + 1 >= static_cast<size_t>(SensorChoiceCount)) return 0;
    skin.sensorNames.emplace_back(text);
    selector = static_cast<int>(skin.sensorNames.size());
    return 1;
}

int ReadExtraSelector(const SkinDocument& document, int handle, Skin& skin,
                      FunctionCode function, int& selector) {
    switch (ExtraNeedOf(function)) {
        case kNeedSensors:
            return ReadSensorSelector(document, handle, skin, selector);
        case kNeedClocks:
            return ReadCpuSelector(document, handle, selector);
        case kNeedProcesses:
            return ReadNumber(document, "Process", handle, TopProcessCount, selector);
        case kNeedGpus:
            return ReadNumber(document, "Gpu", handle, GpuSlotCount, selector);
        case kNeedIpv6:
            return ReadInterfaceSelector(document, handle, skin, selector);
        case kNeedDisks:
            return ReadNumber(document, "Disk", handle, DiskRateSlotCount, selector);
        default:
            selector = 0;
            return 1;
    }
}

}  // namespace

int ReadFunctionSelector(const SkinDocument& document, int handle, Skin& skin,
                         FunctionCode function, int& selector) {
    if (function == FunctionCode::CpuUsage || function == FunctionCode::CpuDisable) {
        return ReadCpuSelector(document, handle, selector);
    }
    if (Within(function, FunctionCode::InterfaceNo, FunctionCode::NetworkDisable)) {
        return ReadInterfaceSelector(document, handle, skin, selector);
    }
    if (Within(function, FunctionCode::Drive, FunctionCode::DiskDisable)) {
        return ReadDiskSelector(document, handle, selector);
    }
    if (const uint32_t need = ExtraNeedOf(function); need != 0) {
        if (ReadExtraSelector(document, handle, skin, function, selector) != 1) return 0;
        // Set only after the selector has passed, so a section refused here adds no need.
        skin.extraNeeds |= need;
        return 1;
    }
    selector = 0;
    return 1;
}

// Meaningful only after a refusal: a function without a selector key is never refused, but would
// get DiskOutOfRange from the last line.
SectionFault SelectorFault(FunctionCode function) {
    switch (ExtraNeedOf(function)) {
        case kNeedSensors:
            return SectionFault::SensorOutOfRange;
        case kNeedClocks:
            return SectionFault::CpuOutOfRange;
        case kNeedProcesses:
            return SectionFault::ProcessOutOfRange;
        case kNeedGpus:
            return SectionFault::GpuOutOfRange;
        case kNeedIpv6:
            return SectionFault::InterfaceOutOfRange;
        case kNeedDisks:
            return SectionFault::DiskRateOutOfRange;
        default:
            break;
    }
    if (function == FunctionCode::CpuUsage || function == FunctionCode::CpuDisable) {
        return SectionFault::CpuOutOfRange;
    }
    return Within(function, FunctionCode::InterfaceNo, FunctionCode::NetworkDisable)
               ? SectionFault::InterfaceOutOfRange
               : SectionFault::DiskOutOfRange;
}

}  // namespace ostrel
