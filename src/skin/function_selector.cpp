#include "skin/function_selector.h"

#include "skin/element_rules.h"

namespace ostrel {
namespace {

bool Within(FunctionCode f, FunctionCode first, FunctionCode last) {
    return static_cast<int>(f) >= static_cast<int>(first) &&
           static_cast<int>(f) <= static_cast<int>(last);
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
    selector = 0;
    return 1;
}

SectionFault SelectorFault(FunctionCode function) {
    if (function == FunctionCode::CpuUsage || function == FunctionCode::CpuDisable) {
        return SectionFault::CpuOutOfRange;
    }
    return Within(function, FunctionCode::InterfaceNo, FunctionCode::NetworkDisable)
               ? SectionFault::InterfaceOutOfRange
               : SectionFault::DiskOutOfRange;
}

}  // namespace ostrel
