#pragma once
#include "metrics/function_code.h"
#include "skin/skin_diagnostics.h"

namespace ostrel {

struct Skin;
struct SkinDocument;

// The selector key a function reads its source by: `Cpu` for CpuUsage and
// CpuDisable, `Interface` for the interface functions, `Disk` for the drive
// functions; any other function has selector 0. 1, or 0 when the key's value
// rejects the section. An Interface number that passes raises the skin's
// shownInterfaceCount.
int ReadFunctionSelector(const SkinDocument& document, int handle, Skin& skin,
                         FunctionCode function, int& selector);

// Why a section of the function was rejected by its selector.
SectionFault SelectorFault(FunctionCode function);

}  // namespace ostrel
